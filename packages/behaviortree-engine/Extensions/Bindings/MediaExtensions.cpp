/*
 * Binds animators, position constraints and video players to the behaviour tree. Animator and
 * player commands go through a helper that resolves the target on each run and passes it to a
 * small lambda. The constraint nodes build a ConstraintSource from a property or from a transform
 * and a weight, then store it at an index fixed at build time. Player settings become two-way
 * properties generated by a macro over View, while the player's texture is read-only.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/MediaExtensions.h"

#include <utility>

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine {

using ::Engine::Ref;

namespace AnimatorExtensions {

namespace {
// Shared body of the animator nodes. The animator is resolved when the node runs, so a held one
// may be assigned or replaced after the tree is built. The captured call is const and can be
// invoked again on later runs.
template <typename Call>
NodePtr OnAnimator(AnimatorArg animator, Call call) {
    return std::make_shared<ActionNode>(
        [animator = std::move(animator), call = std::move(call)] { call(*Detail::ReadBound(animator, "animator")); });
}
} // namespace

// The parameter name is a plain string fixed at build time and passed to the animator unchanged;
// only the animator itself can be held in a property.
NodePtr SetTriggerAsNode(AnimatorArg animator, std::string name) {
    return OnAnimator(std::move(animator), [name = std::move(name)](::Engine::Animator& a) { a.SetTrigger(name); });
}
NodePtr SetBoolAsNode(AnimatorArg animator, std::string name, bool value) {
    return OnAnimator(std::move(animator), [name = std::move(name), value](::Engine::Animator& a) { a.SetBool(name, value); });
}
NodePtr SetFloatAsNode(AnimatorArg animator, std::string name, float value) {
    return OnAnimator(std::move(animator), [name = std::move(name), value](::Engine::Animator& a) { a.SetFloat(name, value); });
}
NodePtr SetIntegerAsNode(AnimatorArg animator, std::string name, int value) {
    return OnAnimator(std::move(animator),
                      [name = std::move(name), value](::Engine::Animator& a) { a.SetInteger(name, value); });
}

} // namespace AnimatorExtensions

namespace PositionConstraintExtensions {

using ::Engine::ConstraintSource;

namespace {
// The property pointer goes through Deref with a label before its value is read, so the pointer is
// dealt with at run time and not while the tree is built.
ConstraintSource ReadSource(const SourceProperty& source) { return ::Engine::Deref(source, "Source property").Value(); }
// The transform is read from its property at the call, while the weight is the number given when
// the node was built.
ConstraintSource FromTransform(const TransformProperty& transform, float weight) {
    return ConstraintSource{::Engine::Deref(transform, "Transform property").Value(), weight};
}
// Wraps the property in an Arg so that a held constraint passes through the same ReadBound path
// and label scheme as the other targets.
ConstraintRef ReadConstraint(const ConstraintProperty& constraint) {
    return Detail::ReadBound(Arg<ConstraintRef>::FromProperty(constraint), "position constraint");
}
} // namespace

// The constraint is fixed and the source is read on each run. The read comes before the constraint
// is touched, so a source that raises leaves the constraint as it was.
NodePtr SetSourceAsNode(ConstraintRef constraint, int index, SourceProperty source) {
    return std::make_shared<ActionNode>([constraint = std::move(constraint), index, source = std::move(source)] {
        const ConstraintSource value = ReadSource(source);
        constraint->SetSource(index, value);
    });
}

NodePtr SetSourceAsNode(ConstraintRef constraint, int index, TransformProperty transform, float weight) {
    return std::make_shared<ActionNode>([constraint = std::move(constraint), index, transform = std::move(transform), weight] {
        const ConstraintSource value = FromTransform(transform, weight);
        constraint->SetSource(index, value);
    });
}

NodePtr SetSourceAsNode(ConstraintProperty constraint, int index, SourceProperty source) {
    return std::make_shared<ActionNode>([constraint = std::move(constraint), index, source = std::move(source)] {
        // Here the constraint is resolved before the source, so if both are missing the constraint
        // is the one reported. The transform form below reads in the opposite order.
        const ConstraintRef target = ReadConstraint(constraint);
        const ConstraintSource value = ReadSource(source);
        target->SetSource(index, value);
    });
}

NodePtr SetSourceAsNode(ConstraintProperty constraint, int index, TransformProperty transform, float weight) {
    return std::make_shared<ActionNode>([constraint = std::move(constraint), index, transform = std::move(transform), weight] {
        // The transform is read before the constraint, the reverse of the source form above, so
        // with both missing the transform's error comes first. Swapping the two lines would change
        // which error a caller sees.
        const ConstraintSource value = FromTransform(transform, weight);
        const ConstraintRef target = ReadConstraint(constraint);
        target->SetSource(index, value);
    });
}

// The transform is a fixed Ref, copied into a new source on each run; only the constraint is
// looked up again.
NodePtr SetSourceAsNode(ConstraintProperty constraint, int index, Ref<::Engine::Transform> transform, float weight) {
    return std::make_shared<ActionNode>([constraint = std::move(constraint), index, transform = std::move(transform), weight] {
        ReadConstraint(constraint)->SetSource(index, ConstraintSource{transform, weight});
    });
}

} // namespace PositionConstraintExtensions

namespace VideoPlayerExtensions {

using ::Engine::VideoPlayer;

namespace {

// Counterpart of OnAnimator for the player. `call` is copied rather than moved, which costs
// nothing for the captureless lambdas passed below.
template <typename Call>
NodePtr OnPlayer(PlayerArg player, Call call) {
    return std::make_shared<ActionNode>(
        [player = std::move(player), call] { call(*Detail::ReadBound(player, "video player")); });
}

// Builds a two-way property over one player setting. Both lambdas copy the player argument and
// resolve it separately, so a held player can change between a get and a set. V is given
// explicitly because it can't be deduced from the lambdas, and V(...) makes the getter's result
// that exact type.
template <typename V, typename Get, typename Set>
StatePropertyPtr<V> View(PlayerArg player, Get get, Set set) {
    return std::make_shared<AnonymousStateProperty<V>>(
        [player, get] { return V(get(*Detail::ReadBound(player, "video player"))); },
        [player, set](V value) { set(*Detail::ReadBound(player, "video player"), std::move(value)); });
}

} // namespace

NodePtr PlayAsNode(PlayerArg player) { return OnPlayer(std::move(player), [](VideoPlayer& p) { p.Play(); }); }
NodePtr PauseAsNode(PlayerArg player) { return OnPlayer(std::move(player), [](VideoPlayer& p) { p.Pause(); }); }
NodePtr StopAsNode(PlayerArg player) { return OnPlayer(std::move(player), [](VideoPlayer& p) { p.Stop(); }); }

// Generates one complete builder per setting from its name, value type, getter and setter. The
// getter lambda takes a const player, so a member used as Getter must be const. std::move helps
// strings and shared pointers and is a plain copy for enums and floats.
#define HEX_VIDEO_VIEW(Member, Type, Getter, Setter)                                                   \
    StatePropertyPtr<Type> Member(PlayerArg player) {                                                  \
        return View<Type>(                                                                             \
            std::move(player), [](const VideoPlayer& p) { return p.Getter(); },                        \
            [](VideoPlayer& p, Type value) { p.Setter(std::move(value)); });                           \
    }

// This line, for example, defines SourceAsProperty(PlayerArg), which reads through p.Source() and
// writes through p.SetSource(value). A type containing a comma outside parentheses would be split
// into two macro arguments and needs an alias first.
HEX_VIDEO_VIEW(SourceAsProperty, ::Engine::VideoSource, Source, SetSource)
HEX_VIDEO_VIEW(UrlAsProperty, std::string, Url, SetUrl)
HEX_VIDEO_VIEW(ClipAsProperty, std::shared_ptr<::Engine::VideoClip>, Clip, SetClip)
HEX_VIDEO_VIEW(RenderModeAsProperty, ::Engine::VideoRenderMode, RenderMode, SetRenderMode)
HEX_VIDEO_VIEW(TargetCameraAsProperty, Ref<::Engine::Camera>, TargetCamera, SetTargetCamera)
HEX_VIDEO_VIEW(TargetTextureAsProperty, std::shared_ptr<::Engine::RenderTexture>, TargetTexture, SetTargetTexture)
HEX_VIDEO_VIEW(TargetMaterialRendererAsProperty, Ref<::Engine::Renderer>, TargetMaterialRenderer, SetTargetMaterialRenderer)
HEX_VIDEO_VIEW(TargetMaterialPropertyAsProperty, std::string, TargetMaterialProperty, SetTargetMaterialProperty)
HEX_VIDEO_VIEW(AspectRatioAsProperty, ::Engine::VideoAspectRatio, AspectRatio, SetAspectRatio)
HEX_VIDEO_VIEW(TargetCameraAlphaAsProperty, float, TargetCameraAlpha, SetTargetCameraAlpha)
HEX_VIDEO_VIEW(TargetCamera3DLayoutAsProperty, ::Engine::Video3DLayout, TargetCamera3DLayout, SetTargetCamera3DLayout)

#undef HEX_VIDEO_VIEW

ReadOnlyPropertyPtr<std::shared_ptr<::Engine::Texture>> TextureAsProperty(PlayerArg player) {
    // A getter alone is needed here, so the argument can be moved into the single lambda. The
    // texture is asked for again at every read, so callers see the player's current one and not
    // the one from build time.
    return std::make_shared<FuncStateProperty<std::shared_ptr<::Engine::Texture>>>(
        [player = std::move(player)] { return Detail::ReadBound(player, "video player")->GetTexture(); });
}

} // namespace VideoPlayerExtensions

} // namespace BehaviorTree::Engine
