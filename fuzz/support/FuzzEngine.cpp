/*
 * Keeps one headless engine for the whole process and gives the fuzz targets its frames and its
 * writable folder. Setting up the screens is a separate step, so a target that only needs files
 * does without it. A failed file write ends the process, so no target goes on to read stale or
 * partial bytes.
 */
#include "fuzz/support/FuzzEngine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Classes/App/QorLoadingUIResource.h"
#include "Classes/App/QorWindowUtil.h"
#include "Classes/App/QorZorderLayerManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

FuzzEngine& FuzzEngine::instance() {
    // Destroyed at exit, which removes the temporary writable folder.
    static FuzzEngine engine;
    return engine;
}

FuzzEngine::FuzzEngine() {
    engine::Log::stopCapture();
}

void FuzzEngine::showGameScreens() {
    // Set before the loads below, which find the game's assets through this path.
    engine::FileUtils::instance().setSearchPaths({std::string(QOR_SOURCE_DIR) + "/Resources"});
    QorWindowUtil::DoInit();
    QorLoadingUIResource::LoadUIResource();
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* root = engine::Layer::create();
    QorZorderLayerManager::getInstance()->resetZorderLayers(root);
    scene->addChild(root);
    engine::Director::instance().runWithScene(scene);
    advanceFrame();
}

void FuzzEngine::advanceFrame() {
    m_app.advanceFrames(1);
}

std::string FuzzEngine::writablePath(const std::string& name) const {
    return m_app.writablePath() + name;
}

std::string FuzzEngine::writeFile(const std::string& name, const uint8_t* data, size_t size) const {
    const std::string path = writablePath(name);
    FILE* file = std::fopen(path.c_str(), "wb");
    // With `size` 0 the write is skipped and an empty file remains. The result of fclose counts
    // too, since buffered bytes may fail to reach the disk only there.
    if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) ||
        std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}
