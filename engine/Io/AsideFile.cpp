/*
 * Moves a file aside by renaming it to its own name plus a suffix. MoveAside either takes the one
 * plain name and replaces what is there, or tries numbered names until one is free; failures come
 * back as text in the result.
 */
#include "engine/Io/AsideFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>

namespace Engine {

namespace {

constexpr int MostAsideNames = 1000;

// With suffix ".bad", "a.json" becomes "a.json.bad" for n = 1 and "a.json.bad-3" for n = 3.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view suffix, int n) {
    std::filesystem::path aside = file;
    std::string tail(suffix);
    if (n > 1) {
        tail += '-';
        tail += std::to_string(n);
    }
    aside += tail;
    return aside;
}

// 0, or the errno of a rename that must not replace `to`.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a check, then the plain rename.
    std::error_code error;
    // symlink_status doesn't follow links, so a dangling link also counts as a taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Built by appending: g++ 12 misreports -Wrestrict on literal + string.
AsideResult Failed(const std::filesystem::path& file, int error) {
    AsideResult result;
    result.error += '"';
    result.error += file.string();
    result.error += "\": moving aside failed: ";
    result.error += std::strerror(error);
    return result;
}

} // namespace

AsideResult MoveAside(const std::filesystem::path& file, std::string_view suffix, AsideMode mode) {
    if (mode == AsideMode::ReplaceOlder) {
        const std::filesystem::path aside = AsideName(file, suffix, 1);
        if (::rename(file.c_str(), aside.c_str()) != 0) return Failed(file, errno);
        return {true, aside, {}};
    }
    for (int n = 1; n <= MostAsideNames; ++n) {
        const std::filesystem::path aside = AsideName(file, suffix, n);
        const int error = RenameNoReplace(file, aside);
        if (error == 0) return {true, aside, {}};
        // Only a taken name leads to the next number; another error would most likely repeat, so
        // it ends the search.
        if (error != EEXIST) return Failed(file, error);
    }
    // Reached when all 1000 names are taken.
    return Failed(file, EEXIST);
}

} // namespace Engine
