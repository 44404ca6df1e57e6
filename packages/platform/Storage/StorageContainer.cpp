/*
 * Deletes stored files for both store classes through the same two helpers, which differ per store
 * only in the folder passed in.
 */
#include "packages/platform/Storage/StorageContainer.h"

#include "packages/platform/Storage/SimpleStorage.h"

namespace SolVendar {

void StorageFiles::Delete(const std::filesystem::path& folder, std::string_view key) {
    // Checked first because FilePath throws for a refused key, while deleting one is meant to do
    // nothing.
    if (!StoreKey::IsValid(key)) return;
    std::filesystem::remove(StoreKey::FilePath(folder, key));
}

void StorageFiles::DeleteAll(const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }

void StorageContainer::Delete(std::string_view key) const { StorageFiles::Delete(m_savePath, key); }
void StorageContainer::DeleteAll() const { StorageFiles::DeleteAll(m_savePath); }
void SimpleStorage::Delete(std::string_view key) const { StorageFiles::Delete(m_savePath, key); }
void SimpleStorage::DeleteAll() const { StorageFiles::DeleteAll(m_savePath); }

} // namespace SolVendar
