/*
 * Deletes one regular file per node run, once its resolved path proves to lie below an allowed
 * folder. Both node builders end in DeleteInside, which either logs a refusal, returns quietly or
 * removes the file. The two-argument form keeps the folder it was built with; the other copies the
 * mutex-guarded shared folder at each run, so a later SetAllowedRoot also affects nodes already
 * built.
 */
#include "packages/behaviortree/Extensions/File/FileBT.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace BehaviorTree::BT::FileBT {

namespace fs = std::filesystem;

namespace {

std::mutex g_rootMutex;
fs::path g_root;

// Compares whole components: "a/../b" matches, "a..b" does not.
bool HasParentStep(const fs::path& path) {
    return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> Resolve(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return std::nullopt;
    // Resolves symlinks in the part that exists and normalizes the rest, so a missing file still
    // yields a path.
    fs::path resolved = fs::weakly_canonical(absolute, error);
    if (error) return std::nullopt;
    // "/data/" would iterate as "/", "data" and an empty part, and that last part would keep
    // "/data/a" from matching in IsBelow.
    if (!resolved.has_filename()) resolved = resolved.parent_path(); // a trailing separator
    return resolved;
}

// True when `path` lies below `root`, compared by whole components; the root itself is not below.
bool IsBelow(const fs::path& path, const fs::path& root) {
    // With root "/data", "/data/a" uses up the root and leaves "a", so it is below; "/database/a"
    // already differs at the second component.
    const auto [inRoot, inPath] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return inRoot == root.end() && inPath != path.end();
}

void Refuse(const std::string& filePath, const fs::path& root, const char* reason) {
    ::Engine::Log::Error("FileBT.DeleteAsNode: refused to delete \"{}\" ({}; allowed folder \"{}\").", filePath, reason, root.string());
}

void DeleteInside(const std::string& filePath, const fs::path& allowedRoot) {
    if (filePath.empty()) return; // no file is there
    if (allowedRoot.empty()) return Refuse(filePath, allowedRoot, "no folder is allowed");
    const fs::path path(filePath);
    // Must test the path as given, since Resolve folds ".." steps away.
    if (HasParentStep(path)) return Refuse(filePath, allowedRoot, "the path has a parent step");
    const std::optional<fs::path> root = Resolve(allowedRoot);
    const std::optional<fs::path> target = Resolve(path);
    if (!root || !target) return Refuse(filePath, allowedRoot, "the path cannot be resolved");
    if (!IsBelow(*target, *root)) return Refuse(filePath, allowedRoot, "outside the allowed folder");

    std::error_code error;
    // Also false for a directory or a failed status query, so these end without a log entry or
    // exception.
    if (!fs::is_regular_file(*target, error)) return; // nothing to delete
    const fs::path absolute = fs::absolute(path, error);
    if (!error) fs::remove(absolute, error); // a symlink inside the folder is removed, not its target
    if (error) throw ::Engine::IoError("Could not delete \"" + filePath + "\": " + error.message());
}

} // namespace

void SetAllowedRoot(fs::path root) {
    const std::lock_guard lock(g_rootMutex);
    g_root = std::move(root);
}

fs::path AllowedRoot() {
    const std::lock_guard lock(g_rootMutex);
    // Returns a copy, so the lock is not held during the deletion.
    return g_root;
}

NodePtr DeleteAsNode(Arg<std::string> filePath, fs::path allowedRoot) {
    return std::make_shared<ActionNode>([filePath = std::move(filePath), allowedRoot = std::move(allowedRoot)] {
        DeleteInside(filePath.Get(), allowedRoot);
    });
}

NodePtr DeleteAsNode(Arg<std::string> filePath) {
    return std::make_shared<ActionNode>([filePath = std::move(filePath)] { DeleteInside(filePath.Get(), AllowedRoot()); });
}

} // namespace BehaviorTree::BT::FileBT
