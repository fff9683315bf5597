#pragma once
// An engine's own folders (documents, caches, temporary files) inside one test folder.
#include "engine/core/Engine.h"

#include <filesystem>

inline void putFoldersIn(engine::EngineOptions& o, const std::filesystem::path& dir) {
    o.platform.documentsDir = dir / "documents";
    o.platform.cachesDir = dir / "caches";
    o.platform.tempDir = dir / "tmp";
}
