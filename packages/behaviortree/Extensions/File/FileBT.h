#pragma once

#include <filesystem>
#include <string>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

// File deletion as a node, confined to one folder.
namespace BehaviorTree::BT::FileBT {

// The folder the one-argument DeleteAsNode may delete in: the application sets it to
// the persistent-data folder at start-up. Until then (empty) every deletion is refused.
void SetAllowedRoot(std::filesystem::path root);
std::filesystem::path AllowedRoot();

// An ActionNode that, at each run, reads the path once and deletes the file there if
// one exists (a missing file is no error); it always succeeds. A path outside
// `allowedRoot` (after resolving symlinks), one with a ".." step, or the root itself
// is not deleted: the refusal is logged. A failed deletion raises IoError.
NodePtr DeleteAsNode(Arg<std::string> filePath, std::filesystem::path allowedRoot);
// The same inside AllowedRoot(), read at each run.
NodePtr DeleteAsNode(Arg<std::string> filePath);

} // namespace BehaviorTree::BT::FileBT
