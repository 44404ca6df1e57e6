/*
 * Flattens the active canvases into batches of nodes, then walks the batches forwards to draw and
 * backwards to hit-test. Refresh lays out the root canvases and has the batches rebuilt when the
 * UiStructure version has moved. Nodes are stored parents first, so one forward pass can hand
 * matrices, alpha, clips and rectangles down to the children. Batches hold raw pointers, so a
 * change of structure must move the version on before they are used again, and a batch index is
 * good only until the next rebuild.
 */
#include "engine/Ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LayerMask.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasRenderer.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/RaycastFilters.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

namespace {

// A 3x4 affine matrix (rows), enough for the transforms of UI elements.
struct Affine {
    // Indexed [row][column]: column 3 is the translation, and a last row of 0 0 0 1 is implied.
    float m[3][4];

    static Affine Identity() { return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}; }

    Vector3 Point(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Leaves out the translation and does not normalize. HitTest relies on that: a ray parameter t
    // found in local space is then the same t in world space.
    Vector3 Direction(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // Writes the upper three rows only; the last row stays as Matrix4x4's default constructor sets
    // it.
    Matrix4x4 ToMatrix() const {
        Matrix4x4 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) r.m[i][j] = m[i][j];
        return r;
    }
};

// The result applies b first, then a. Because of the implied last row, a's own translation enters
// column 3 alone.
Affine Multiply(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        r.m[i][3] = a.m[i][0] * b.m[0][3] + a.m[i][1] * b.m[1][3] + a.m[i][2] * b.m[2][3] + a.m[i][3];
    }
    return r;
}

// Looks at the vector part only: for a unit quaternion, zeros there leave w at 1 or -1, and both
// mean no rotation. The exact comparison is enough, as a nearly unrotated transform just takes the
// general path.
bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f; }

// Expects a unit quaternion. A quarter turn about z has z = w = 0.7071, so zz and wz are both 1
// and the rows become (0, -1, 0), (1, 0, 0), (0, 0, 1): the x axis turns into the y axis.
void RotationRows(const Quaternion& q, float r[3][3]) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2, xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    r[0][0] = 1.0f - (yy + zz), r[0][1] = xy - wz, r[0][2] = xz + wy;
    r[1][0] = xy + wz, r[1][1] = 1.0f - (xx + zz), r[1][2] = yz - wx;
    r[2][0] = xz - wy, r[2][1] = yz + wx, r[2][2] = 1.0f - (xx + yy);
}

// parent * T * R * S of the transform's local values.
Affine ApplyLocal(const Affine& parent, const Transform& t) {
    Vector3 p = t.LocalPosition(), s = t.LocalScale();
    Quaternion q = t.LocalRotation();
    Affine local;
    if (IsIdentity(q)) {
        // Without rotation only scale and offset remain: scale 2 at position 10 takes a local x of
        // 3 to 16 in the parent.
        local = {{{s.x, 0, 0, p.x}, {0, s.y, 0, p.y}, {0, 0, s.z, p.z}}};
    } else {
        float r[3][3];
        RotationRows(q, r);
        // The scale multiplies columns, not rows, because it acts on the point before the rotation
        // does.
        local = {{{r[0][0] * s.x, r[0][1] * s.y, r[0][2] * s.z, p.x},
                  {r[1][0] * s.x, r[1][1] * s.y, r[1][2] * s.z, p.y},
                  {r[2][0] * s.x, r[2][1] * s.y, r[2][2] * s.z, p.z}}};
    }
    return Multiply(parent, local);
}

// S^-1 * R^-1 * T^-1 * parentInverse; false for a zero scale.
bool ApplyLocalInverse(const Affine& parentInverse, const Transform& t, Affine& out) {
    Vector3 p = t.LocalPosition(), s = t.LocalScale();
    // A zero scale flattens the element, so there is no inverse. The output is left unwritten and
    // the caller must check the result before reading it.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
    Quaternion q = t.LocalRotation();
    float ix = 1.0f / s.x, iy = 1.0f / s.y, iz = 1.0f / s.z;
    Affine local;
    if (IsIdentity(q)) {
        // Undoes x * s + p as x / s - p / s. With scale 2 and position 10 the row is 0.5 and -5,
        // which takes 16 back to 3.
        local = {{{ix, 0, 0, -p.x * ix}, {0, iy, 0, -p.y * iy}, {0, 0, iz, -p.z * iz}}};
    } else {
        float r[3][3];
        RotationRows(q, r);
        // Rows of R^T scaled by 1/s, then the translation -R^T p scaled likewise.
        float rows[3][3] = {{r[0][0] * ix, r[1][0] * ix, r[2][0] * ix},
                            {r[0][1] * iy, r[1][1] * iy, r[2][1] * iy},
                            {r[0][2] * iz, r[1][2] * iz, r[2][2] * iz}};
        local = {{{rows[0][0], rows[0][1], rows[0][2], -(rows[0][0] * p.x + rows[0][1] * p.y + rows[0][2] * p.z)},
                  {rows[1][0], rows[1][1], rows[1][2], -(rows[1][0] * p.x + rows[1][1] * p.y + rows[1][2] * p.z)},
                  {rows[2][0], rows[2][1], rows[2][2], -(rows[2][0] * p.x + rows[2][1] * p.y + rows[2][2] * p.z)}}};
    }
    // The order is the reverse of ApplyLocal: world to parent space first, then parent to local
    // space.
    out = Multiply(local, parentInverse);
    return true;
}

// Recurses up to the topmost transform. It serves batch roots, whose ancestors are not nodes of
// the batch; the other nodes build on their parent's stored matrix.
Affine WorldOf(const Transform& t) {
    if (const Transform* parent = t.Parent()) return ApplyLocal(WorldOf(*parent), t);
    return ApplyLocal(Affine::Identity(), t);
}

bool WorldInverseOf(const Transform& t, Affine& out) {
    Affine parentInverse = Affine::Identity();
    // One zero scale anywhere above makes the whole chain fail.
    if (const Transform* parent = t.Parent())
        if (!WorldInverseOf(*parent, parentInverse)) return false;
    return ApplyLocalInverse(parentInverse, t, out);
}

// The size is the anchors' share of the parent's size plus the size delta, and the rectangle lies
// around the pivot at the local origin. With a parent 200 wide, anchors 0 to 1, delta -20 and
// pivot 0.5, the width is 180 and x runs from -90 to 90. Position plays no part here, as it is
// already in the transform.
Rect ChildRect(const RectTransform& rect, const Rect& parent) {
    Vector2 size = Vector2::Scale(parent.size(), rect.AnchorMax() - rect.AnchorMin()) + rect.SizeDelta();
    Vector2 pivot = rect.Pivot();
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

// One active object of a batch, with the components found when the batch was built. The parent
// field is an index into the same batch, smaller than the node's own, or -1 for the batch root.
struct Node {
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    int parent = -1;
    Graphic* graphic = nullptr;
    CanvasRenderer* canvasRenderer = nullptr;
    CanvasGroup* group = nullptr;
    MaskBase* mask = nullptr;
    bool hidesOwnGraphic = false; // a Mask that does not show its graphic
    bool raycastable = false;     // its canvas has an enabled GraphicRaycaster
    bool ignoreReversed = true;
};

struct Batch {
    Canvas* canvas = nullptr;
    Ref<Canvas> canvasRef;
    long canvasOrder = 0;
    int buildIndex = 0;
    std::vector<Node> nodes;
    std::vector<int> graphics; // node indices, in drawing order
    // Scratch of one hit test.
    std::vector<Affine> inverse;
    // The three scratch vectors run parallel to nodes; an inverse may be read only where its flag
    // here is set.
    std::vector<std::uint8_t> inverseValid;
    std::vector<Rect> rects;
};

// The order is a running number given at registration, so a canvas that registers again moves
// behind the others.
struct CanvasEntry {
    Canvas* canvas;
    long order;
};

struct State {
    std::vector<CanvasEntry> canvases;
    long nextOrder = 0;
    // Starts below UiStructure's first version of 1, so the first EnsureBuilt builds. The version
    // is shared by all states, so a change in one runtime makes the others rebuild as well.
    std::uint64_t builtVersion = 0;
    std::vector<Batch> batches;
    std::vector<int> overlayOrder;   // batch indices, drawing order
    std::vector<int> hitOrder;       // batch indices, hit-test order
    std::vector<Ref<Graphic>> drawn; // every graphic given a depth by the last build
};

// The current runtime's UI state (a state of its own without a runtime).
State& S() {
    // Register adds canvases only to a runtime's state, so the detached one has nothing to draw or
    // hit.
    if (Runtime* runtime = Runtime::TryCurrent()) return runtime->Local<State>();
    static State detached;
    return detached;
}

// Returns the first match in component order. A disabled Behaviour is passed over, so it does not
// hide an enabled one behind it; for other types the check is compiled out.
template <typename T>
T* FindEnabled(const GameObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* c = dynamic_cast<T*>(&object.GetComponentAt(i));
        if (!c) continue;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            if (!c->IsActiveAndEnabled()) continue;
        }
        return c;
    }
    return nullptr;
}

long CanvasOrder(const Canvas* canvas) {
    for (const CanvasEntry& e : S().canvases)
        if (e.canvas == canvas) return e.order;
    return 0;
}

// Declared ahead because Visit and BuildBatch call each other when a nested canvas overrides
// sorting.
void Visit(State& state, int batchIndex, GameObject& object, int parent, Canvas* ownCanvas, bool isRoot);

// Collects one canvas's elements, then numbers its graphics from 0 in drawing order. Depths are
// therefore comparable only within a batch.
void BuildBatch(State& state, Canvas& canvas) {
    int index = static_cast<int>(state.batches.size());
    Batch& batch = state.batches.emplace_back();
    batch.canvas = &canvas;
    batch.canvasRef = Ref<Canvas>(&canvas);
    batch.canvasOrder = CanvasOrder(&canvas);
    batch.buildIndex = index;
    Visit(state, index, canvas.GetGameObject(), -1, &canvas, true);
    int depth = 0;
    // Goes through the index again instead of the batch reference: a nested canvas met during
    // Visit may have added batches, and the vector's growth leaves that reference dangling.
    for (int g : state.batches[static_cast<std::size_t>(index)].graphics) {
        Graphic* graphic = state.batches[static_cast<std::size_t>(index)].nodes[static_cast<std::size_t>(g)].graphic;
        graphic->SetDepth(depth++);
        state.drawn.emplace_back(graphic);
    }
}

// Adds the object and then its children in order, so a child draws over its parent and a later
// sibling over an earlier one. An inactive object drops its whole subtree.
void Visit(State& state, int batchIndex, GameObject& object, int parent, Canvas* ownCanvas, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    // The root skips this check. A nested canvas that starts its own batch would otherwise find
    // itself here again and recurse without end.
    if (!isRoot) {
        if (Canvas* nested = FindEnabled<Canvas>(object)) {
            if (nested->OverrideSorting()) {
                BuildBatch(state, *nested);
                return;
            }
            // Without its own sorting the nested canvas stays in this batch, but from here down
            // its own raycaster decides what can be hit, not that of the outer canvas.
            ownCanvas = nested;
        }
    }
    // This reference must not be used once the child loop starts, as visiting a child can add
    // batches and move the vector.
    Batch& batch = state.batches[static_cast<std::size_t>(batchIndex)];
    Node node;
    node.object = &object;
    node.transform = &object.GetTransform();
    node.rect = dynamic_cast<RectTransform*>(node.transform);
    node.parent = parent;
    node.graphic = FindEnabled<Graphic>(object);
    if (node.graphic) node.canvasRenderer = FindEnabled<CanvasRenderer>(object);
    node.group = FindEnabled<CanvasGroup>(object);
    node.mask = FindEnabled<MaskBase>(object);
    if (auto* mask = dynamic_cast<Mask*>(node.mask)) node.hidesOwnGraphic = !mask->ShowMaskGraphic();
    GraphicRaycaster* raycaster = FindEnabled<GraphicRaycaster>(ownCanvas->GetGameObject());
    node.raycastable = raycaster != nullptr;
    node.ignoreReversed = raycaster ? raycaster->IgnoreReversedGraphics() : true;
    int self = static_cast<int>(batch.nodes.size());
    batch.nodes.push_back(node);
    if (node.graphic) batch.graphics.push_back(self);
    for (int i = 0; i < object.ChildCount(); ++i) Visit(state, batchIndex, object.GetChild(i), self, ownCanvas, false);
}

int LayerValue(const Canvas& c) { return SortingLayer::GetLayerValueFromID(c.SortingLayerID()); }

// Resets the depths of the last build, makes the batches anew and derives the drawing and hit
// orders from them. Depth -1 marks a graphic that is in no batch, which HitTest skips.
void Rebuild(State& state) {
    // Graphics of the last build may be gone by now: only live ones are reset.
    for (const Ref<Graphic>& graphic : state.drawn)
        if (Graphic* g = graphic.Get()) g->SetDepth(-1);
    state.drawn.clear();
    state.batches.clear();
    std::vector<CanvasEntry> roots;
    // Nested canvases are left out here because Visit reaches them from their root.
    for (const CanvasEntry& e : state.canvases)
        if (!e.canvas->IsDestroyed() && e.canvas->IsActiveAndEnabled() && e.canvas->IsRootCanvas()) roots.push_back(e);
    // Batches are built in enabling order, so a lower batch index means an earlier place wherever
    // the later sort finds a tie.
    std::sort(roots.begin(), roots.end(), [](const CanvasEntry& a, const CanvasEntry& b) { return a.order < b.order; });
    for (const CanvasEntry& e : roots) BuildBatch(state, *e.canvas);

    std::vector<int> all(state.batches.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    // The sort must be stable: batches with equal layer and order keep their build order, with a
    // nested batch after the canvas it was found in and before roots enabled later.
    std::stable_sort(all.begin(), all.end(), [&](int a, int b) {
        const Canvas& ca = *state.batches[static_cast<std::size_t>(a)].canvas;
        const Canvas& cb = *state.batches[static_cast<std::size_t>(b)].canvas;
        if (LayerValue(ca) != LayerValue(cb)) return LayerValue(ca) < LayerValue(cb);
        return ca.SortingOrder() < cb.SortingOrder();
    });
    state.overlayOrder.clear();
    for (int i : all)
        if (state.batches[static_cast<std::size_t>(i)].canvas->EventCamera() == nullptr) state.overlayOrder.push_back(i);
    // Hit order: overlay batches topmost first, then camera batches by camera depth (deepest
    // first), each camera's batches topmost first.
    state.hitOrder.assign(state.overlayOrder.rbegin(), state.overlayOrder.rend());
    std::vector<int> cameraBatches;
    for (int i : all)
        if (state.batches[static_cast<std::size_t>(i)].canvas->EventCamera() != nullptr) cameraBatches.push_back(i);
    // Reversing first and then sorting stably by camera depth keeps each camera's batches topmost
    // first. With batch 0 on a camera of depth 5 and batches 1 and 2 on one of depth 0, the
    // reversed 2, 1, 0 becomes 0, 2, 1.
    std::reverse(cameraBatches.begin(), cameraBatches.end());
    std::stable_sort(cameraBatches.begin(), cameraBatches.end(), [&](int a, int b) {
        return state.batches[static_cast<std::size_t>(a)].canvas->EventCamera()->Depth() >
               state.batches[static_cast<std::size_t>(b)].canvas->EventCamera()->Depth();
    });
    state.hitOrder.insert(state.hitOrder.end(), cameraBatches.begin(), cameraBatches.end());
    state.builtVersion = UiStructure::Version();
}

// Brings the order up to date without laying out any canvas, which is left to Refresh.
void EnsureBuilt() {
    State& state = S();
    if (state.builtVersion != UiStructure::Version()) Rebuild(state);
}

// Inverse world matrices and rectangles of every node of the batch.
void PrepareHitTest(Batch& batch) {
    std::size_t n = batch.nodes.size();
    batch.inverse.resize(n);
    batch.inverseValid.assign(n, 0);
    batch.rects.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Node& node = batch.nodes[i];
        if (node.parent < 0) {
            // The batch root may sit below other objects, so its inverse comes from the full chain
            // of transforms and its rectangle from the RectTransform itself.
            batch.inverseValid[i] = WorldInverseOf(*node.transform, batch.inverse[i]);
            batch.rects[i] = node.rect ? node.rect->GetRect() : Rect();
            continue;
        }
        auto p = static_cast<std::size_t>(node.parent);
        // Below a node without an inverse the flag stays 0, so that whole subtree cannot be hit.
        if (batch.inverseValid[p])
            batch.inverseValid[i] = ApplyLocalInverse(batch.inverse[p], *node.transform, batch.inverse[i]);
        batch.rects[i] = node.rect ? ChildRect(*node.rect, batch.rects[p]) : Rect();
    }
}

// Canvas groups and masks from the node up to the batch root, then above the canvas.
bool PassesFilters(const Batch& batch, int index, Vector2 point, const Camera* camera) {
    bool ignoreParentGroups = false;
    for (int i = index; i >= 0; i = batch.nodes[static_cast<std::size_t>(i)].parent) {
        const Node& node = batch.nodes[static_cast<std::size_t>(i)];
        if (node.group && !ignoreParentGroups) {
            // A group's own blocking flag is read before its wish to ignore parents, which frees
            // the element only from the groups further up. Masks keep being checked either way.
            if (!node.group->BlocksRaycasts()) return false;
            if (node.group->IgnoreParentGroups()) ignoreParentGroups = true;
        }
        if (node.mask && !node.mask->Contains(point, camera)) return false;
    }
    // Objects above the canvas are not nodes of the batch, so RaycastFilters checks them. A canvas
    // with its own sorting does not depend on them.
    if (ignoreParentGroups || batch.canvas->OverrideSorting()) return true;
    const GameObject* above = batch.canvas->GetGameObject().Parent();
    return !above || RaycastFilters::Allow(*above, point, camera);
}

// A camera draws (and so hits) a canvas only when the canvas's layer is in its culling mask.
bool Sees(const Camera& camera, const Canvas& canvas) {
    return LayerMask{camera.CullingMask()}.Contains(canvas.GetGameObject().Layer());
}

// Walks the graphics from the last drawn to the first and appends the hits. Plain flag tests come
// first, then the matrices, and the walk up through groups and masks last.
void HitTest(Batch& batch, Vector2 point, bool firstOnly, std::vector<RaycastResult>& results) {
    Camera* camera = batch.canvas->EventCamera();
    if (camera && !Sees(*camera, *batch.canvas)) return;
    // On an overlay canvas the screen point is used directly as world x and y. The ray starts at z
    // = -100, so elements in the plane z = 0 lie in front of it.
    Ray ray = camera ? camera->ScreenPointToRay(Vector3(point)) : Ray(Vector3{point.x, point.y, -100.0f}, Vector3::forward);
    bool prepared = false;
    for (auto it = batch.graphics.rbegin(); it != batch.graphics.rend(); ++it) {
        const Node& node = batch.nodes[static_cast<std::size_t>(*it)];
        if (!node.raycastable || !node.rect) continue;
        const Graphic& graphic = *node.graphic;
        if (!graphic.RaycastTarget() || graphic.Depth() < 0) continue;
        if (node.canvasRenderer && node.canvasRenderer->Cull()) continue;
        // Inverses are computed at the first graphic that could be hit, so a batch without such a
        // graphic costs no matrix work.
        if (!prepared) {
            PrepareHitTest(batch);
            prepared = true;
        }
        auto i = static_cast<std::size_t>(*it);
        if (!batch.inverseValid[i]) continue;
        // In the element's own space its rectangle lies in the plane z = 0, so the hit test
        // becomes a plane crossing and a 2D containment check.
        Vector3 o = batch.inverse[i].Point(ray.origin), d = batch.inverse[i].Direction(ray.direction);
        // The ray runs along the element's plane and would divide by about zero below.
        if (std::fabs(d.z) < 1e-12f) continue;
        // A negative local z direction means the ray meets the element from behind, as when it is
        // turned half round about y.
        if (node.ignoreReversed && d.z < 0.0f) continue;
        // Solves o.z + d.z * t = 0. From z = -100 with a direction of 1, t is 100; under a scale
        // of 2 the values are -50 and 0.5, and t is still 100. This is why t also serves as the
        // world distance and in GetPoint below.
        float t = -o.z / d.z;
        // The plane lies at or behind the ray's origin.
        if (t <= 0.0f) continue;
        Vector2 local{o.x + d.x * t, o.y + d.y * t};
        if (!batch.rects[i].Contains(local)) continue;
        if (!PassesFilters(batch, *it, point, camera)) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(node.object);
        r.graphic = Ref<Graphic>(node.graphic);
        r.camera = camera;
        r.distance = t;
        r.depth = graphic.Depth();
        r.sortingLayer = batch.canvas->SortingLayerID();
        r.sortingOrder = batch.canvas->SortingOrder();
        r.worldPosition = ray.GetPoint(t);
        r.screenPosition = point;
        results.push_back(std::move(r));
        // The walk starts at the last drawn graphic, so the first hit is the topmost of the batch.
        if (firstOnly) return;
    }
}

// Passes matrix, alpha and clip from parent to child in one forward pass and lets each visible
// graphic append its commands to the list.
void DrawBatchInto(DrawList& list, Batch& batch) {
    Camera* camera = batch.canvas->EventCamera();
    std::size_t n = batch.nodes.size();
    std::vector<Affine> world(n);
    std::vector<float> alpha(n, 1.0f);
    // An empty optional means no clipping, which differs from an empty rectangle that clips
    // everything away.
    std::vector<std::optional<Rect>> clip(n);
    std::vector<std::uint8_t> groupsEnded(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Node& node = batch.nodes[i];
        float parentAlpha = 1.0f;
        std::optional<Rect> parentClip;
        bool ended = false;
        if (node.parent < 0) {
            world[i] = WorldOf(*node.transform);
            const GameObject* above = node.object->Parent();
            // Groups above the canvas still fade the batch, also for a nested canvas with its own
            // sorting. Clips are not taken over: a batch root starts without one.
            parentAlpha = above ? CanvasGroup::EffectiveAlpha(*above) : 1.0f;
        } else {
            auto p = static_cast<std::size_t>(node.parent);
            world[i] = ApplyLocal(world[p], *node.transform);
            parentAlpha = alpha[p];
            parentClip = clip[p];
            ended = groupsEnded[p];
        }
        alpha[i] = parentAlpha;
        if (node.group) {
            alpha[i] = (node.group->IgnoreParentGroups() || ended ? 1.0f : parentAlpha) * node.group->Alpha();
            groupsEnded[i] = ended || node.group->IgnoreParentGroups();
        } else {
            groupsEnded[i] = ended;
        }
        clip[i] = parentClip;
        if (node.mask) {
            Rect r = node.mask->ScreenRect(camera);
            if (parentClip) {
                float x0 = std::max(r.xMin(), parentClip->xMin()), y0 = std::max(r.yMin(), parentClip->yMin());
                float x1 = std::min(r.xMax(), parentClip->xMax()), y1 = std::min(r.yMax(), parentClip->yMax());
                // The maximum keeps a clip without overlap at zero size instead of a negative one:
                // a mask from 0 to 100 under a clip from 150 to 200 gives 150 to 150.
                r = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            }
            clip[i] = r;
        }
        // Skipping comes only after matrix, alpha and clip are stored, because the children read
        // them even when this node draws nothing. The enabled state is asked again as the node
        // reflects the last build.
        if (!node.graphic || node.hidesOwnGraphic || !node.graphic->IsActiveAndEnabled()) continue;
        UiDrawContext context;
        context.list = &list;
        context.localToWorld = world[i].ToMatrix();
        context.camera = camera;
        Color tint = Color::white;
        if (auto renderer = node.object->GetComponent<CanvasRenderer>()) {
            // Culling drops this graphic alone; its children are still drawn.
            if (renderer->Cull()) continue;
            tint = renderer->GetColor();
        }
        tint.a *= alpha[i];
        // A fully transparent graphic adds no commands, yet HitTest does not look at alpha, so it
        // can still be hit.
        if (tint.a <= 0.0f) continue;
        context.tint = tint;
        context.clip = clip[i];
        context.source = node.object->Name();
        const std::size_t firstCommand = list.commands.size();
        try {
            node.graphic->Populate(context);
        } catch (...) {
            // An exception costs only this element: it is logged and the rest of the batch is
            // drawn.
            Log::Exception(std::current_exception(), "UI drawing");
        }
        // Tags the commands added since firstCommand with their object, including those a graphic
        // added before it threw.
        for (std::size_t c = firstCommand; c < list.commands.size(); ++c) list.commands[c].object = node.object;
    }
}

} // namespace

// Removes an earlier entry first, so a canvas is listed once and takes a new place at the end of
// the enabling order. Without a runtime it stays unlisted.
void UiSystem::Register(Canvas& canvas) {
    Unregister(canvas);
    Runtime* runtime = Runtime::Of(canvas.GetGameObject());
    if (!runtime) return;
    std::shared_ptr<State> state = runtime->LocalShared<State>();
    state->canvases.push_back({&canvas, ++state->nextOrder});
    canvas.m_uiState = state;
    UiStructure::Changed();
}

void UiSystem::Unregister(Canvas& canvas) {
    // The canvas remembers the state it registered with, so it leaves the right one even when
    // another runtime is current. If that state is gone, there is nothing to remove. The cast is
    // needed because State is private to this file.
    std::shared_ptr<State> state = std::static_pointer_cast<State>(canvas.m_uiState.lock());
    canvas.m_uiState.reset();
    if (!state) return;
    std::erase_if(state->canvases, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
    // Batches may still point to the canvas; moving the version on makes EnsureBuilt discard them
    // before the next use.
    UiStructure::Changed();
}

void UiSystem::Refresh() {
    State& state = S();
    // Root canvases follow the screen; a scaler sets the scale first.
    std::vector<Ref<Canvas>> canvases;
    // Works on a copy made of references, so layout code that registers, removes or destroys
    // canvases cannot upset the loop; a canvas gone by its turn is skipped below.
    for (const CanvasEntry& e : state.canvases)
        if (!e.canvas->IsDestroyed() && e.canvas->IsActiveAndEnabled()) canvases.emplace_back(e.canvas);
    for (const Ref<Canvas>& ref : canvases) {
        Canvas* canvas = ref.Get();
        if (!canvas || canvas->RenderMode() == RenderMode::WorldSpace || !canvas->IsRootCanvas()) continue;
        if (auto* scaler = FindEnabled<CanvasScaler>(canvas->GetGameObject())) scaler->Apply();
        canvas->RefreshRootRect();
    }
    // Comes after the layout, so a structure change made by it is already in the order.
    EnsureBuilt();
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screenPoint) {
    Refresh();
    State& state = S();
    std::vector<RaycastResult> results;
    for (int b : state.hitOrder) HitTest(state.batches[static_cast<std::size_t>(b)], screenPoint, false, results);
    return results;
}

RaycastResult UiSystem::Raycast(Vector2 screenPoint) {
    Refresh();
    State& state = S();
    std::vector<RaycastResult> results;
    for (int b : state.hitOrder) {
        HitTest(state.batches[static_cast<std::size_t>(b)], screenPoint, true, results);
        // Batches are tested topmost first, so the first one with a hit settles the result and the
        // rest are not tested.
        if (!results.empty()) return results.front();
    }
    return {};
}

void UiSystem::Draw(DrawList& list, const Camera* camera) {
    Refresh();
    State& state = S();
    if (!camera) {
        for (int b : state.overlayOrder) DrawBatchInto(list, state.batches[static_cast<std::size_t>(b)]);
        return;
    }
    for (const BatchKey& key : BatchesFor(camera)) DrawBatch(list, key.index);
}

// Returns keys in build order, not sorted, and does no layout. Distances and keys are worked out
// anew on each call.
std::vector<UiSystem::BatchKey> UiSystem::BatchesFor(const Camera* camera) {
    State& state = S();
    EnsureBuilt();
    std::vector<BatchKey> keys;
    for (std::size_t i = 0; i < state.batches.size(); ++i) {
        const Canvas& canvas = *state.batches[i].canvas;
        // The null check matters: overlay canvases have no event camera either and would otherwise
        // match a null argument.
        if (!camera || canvas.EventCamera() != camera || !Sees(*camera, canvas)) continue;
        float distance = 0.0f;
        Vector3 toCanvas = canvas.GetTransform().Position() - camera->GetTransform().Position();
        // Measures depth along the view direction, not the straight line. For an unrotated camera
        // at the origin, a canvas at (30, 0, 40) gives 40 rather than 50; behind the camera the
        // value is negative.
        distance = Vector3::Dot(toCanvas, camera->GetTransform().Rotation() * Vector3::forward);
        keys.push_back({LayerValue(canvas), canvas.SortingOrder(), distance, static_cast<int>(i)});
    }
    return keys;
}

std::vector<UiSystem::BatchKey> UiSystem::OverlayBatches() {
    Refresh();
    State& state = S();
    std::vector<BatchKey> keys;
    for (int b : state.overlayOrder) {
        const Canvas& canvas = *state.batches[static_cast<std::size_t>(b)].canvas;
        // Overlay batches have no camera to measure from, so their distance is 0 and the list
        // order carries the drawing order.
        keys.push_back({LayerValue(canvas), canvas.SortingOrder(), 0.0f, b});
    }
    return keys;
}

// Takes an index from BatchesFor or OverlayBatches and does not rebuild, so no rebuild may come in
// between: the same number could then name another batch. An index out of range draws nothing.
void UiSystem::DrawBatch(DrawList& list, int index) {
    State& state = S();
    if (index < 0 || index >= static_cast<int>(state.batches.size())) return;
    DrawBatchInto(list, state.batches[static_cast<std::size_t>(index)]);
}

} // namespace Engine
