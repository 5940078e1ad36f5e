// The local data file "qor.xml" as the game finds it at start-up: opened (or set aside and made
// anew), every settings group and both saved games read as the launch and the scenes read them,
// the saved password opened. What was read is then saved as the game saves it, and the saved
// file must open again with the same saved game: the game must never write a file it cannot
// read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorMusicUtil.h"
#include "Classes/Data/QorXmlUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/platform/KeyStore.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzFinding.h"

namespace {

const char* const kRecordNames[] = {"CMD_HC", "CMD_HH"};

struct SavedGame {
    std::vector<std::unique_ptr<tagQorManualItem>> moves;
    emGridNumType gridNumType = GRID_NUM_13;
    emFirstPlayer firstPlayer = FIRST_PLAYER_HUMAN;
};

bool readSavedGame(const char* name, SavedGame& game) {
    std::vector<tagQorManualItem*> moves;
    if (!QorXmlUtil::getInstance()->readChessManual(name, moves, game.gridNumType,
                                                    game.firstPlayer)) {
        return false;
    }
    for (tagQorManualItem* move : moves) {
        game.moves.emplace_back(move);
    }
    return true;
}

// What the game may replay: a known board size, every stone on it with a colour, no point twice.
bool isReplayable(const SavedGame& game) {
    const int size = static_cast<int>(game.gridNumType);
    if (!isGridNumType(size) || game.moves.size() > static_cast<size_t>(size * size)) {
        return false;
    }
    std::vector<bool> taken(static_cast<size_t>(size * size), false);
    for (const std::unique_ptr<tagQorManualItem>& move : game.moves) {
        if ((move->nColor != 0 && move->nColor != 1) || move->nX < 0 || move->nX >= size ||
            move->nY < 0 || move->nY >= size || taken[move->nY * size + move->nX]) {
            return false;
        }
        taken[move->nY * size + move->nX] = true;
    }
    return true;
}

bool sameGame(const SavedGame& a, const SavedGame& b) {
    if (a.gridNumType != b.gridNumType || a.firstPlayer != b.firstPlayer ||
        a.moves.size() != b.moves.size()) {
        return false;
    }
    for (size_t i = 0; i < a.moves.size(); ++i) {
        if (a.moves[i]->nColor != b.moves[i]->nColor || a.moves[i]->nX != b.moves[i]->nX ||
            a.moves[i]->nY != b.moves[i]->nY) {
            return false;
        }
    }
    return true;
}

void fail(const char* what) {
    FuzzFinding::report("local file", what);
}

// Whether tinyxml2 reads back its own writing of `text`. It accepts some damaged documents
// (text at the top level ended by a stray end tag) whose writing it then refuses; such a file
// is set aside at the next start, as any unreadable one is.
bool writesReadably(const uint8_t* data, size_t size) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) {
        return true;
    }
    tinyxml2::XMLPrinter printer(nullptr, false);
    document.Print(&printer);
    tinyxml2::XMLDocument again(true, tinyxml2::PRESERVE_WHITESPACE);
    return again.Parse(printer.CStr()) == tinyxml2::XML_SUCCESS;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzEngine& engine = FuzzEngine::instance();
    const std::string setAside = engine.writablePath("qor.xml.bad");
    engine.writeFile("qor.xml", data, size);
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    if (!xml->createXmlFile()) {
        fail("no usable file after opening");
    }
    std::remove(setAside.c_str());

    QorMusicUtil::doLoadMusicSetting();
    QorGlobalDefine* settings = QorGlobalDefine::shared();
    settings->loadCommonData();
    for (emGameSceneType scene : {SCENE_HUMAN_COMPUTER, SCENE_HUMAN_HUMAN, SCENE_LOGIN}) {
        settings->setGameSceneType(scene);
        settings->loadData();
    }
    // The loads above run once per process; the saved password is opened on every input.
    std::string storedPassword;
    std::string password;
    if (xml->readLocalData("CMD_OL", "str_UserPwd", storedPassword)) {
        engine::KeyStore::instance().unprotect(storedPassword, &password);
    }
    // A record without moves starts a new game as no record does; only the others must survive.
    SavedGame games[2];
    bool played[2];
    for (int i = 0; i < 2; ++i) {
        if (readSavedGame(kRecordNames[i], games[i]) && !isReplayable(games[i])) {
            fail("a saved game that cannot be replayed was read");
        }
        played[i] = !games[i].moves.empty();
    }

    // Leaving a game saves its record and the common settings.
    xml->writeLocalData("CMD_CM", "n_FlushRate", settings->getFlushRate());
    if (played[0]) {
        std::vector<tagQorManualItem*> moves;
        for (const std::unique_ptr<tagQorManualItem>& move : games[0].moves) {
            moves.push_back(move.get());
        }
        xml->writeChessManual(kRecordNames[0], &moves, games[0].gridNumType, games[0].firstPlayer);
    }
    if (!xml->createXmlFile()) {
        fail("no usable file after saving");
    }
    if (engine::FileUtils::instance().isFileExist(setAside)) {
        if (!writesReadably(data, size)) {
            return 0;
        }
        fail("a file the game saved does not open again");
    }
    for (int i = 0; i < 2; ++i) {
        SavedGame again;
        if (played[i] && (!readSavedGame(kRecordNames[i], again) || !sameGame(games[i], again))) {
            fail("a saved game reads back differently");
        }
    }
    return 0;
}
