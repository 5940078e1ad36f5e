#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Data/QorXmlUtil.h"
#include "DataFixture.h"

namespace {

// One whole version of what a run saves: the unfinished game and the account.
struct SavedVersion {
    std::string name;
    emGridNumType gridNum;
    emFirstPlayer firstPlayer;
    std::vector<tagQorManualItem> moves;
    std::string userName;
    std::string password;
    bool autoLogin;
};

const int kKills = 300;

// A child process repeatedly saves two versions in turn and is killed at a random moment; the
// file it leaves must then load, through the game's own loaders, as one whole version of each
// logical change: the record and the account each all from one version (the two may differ).
class KilledSaveTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        m_versions = {
            {"A",
             GRID_NUM_15,
             FIRST_PLAYER_HUMAN,
             {{0, 7, 7}, {1, 7, 8}, {0, 8, 8}, {1, 6, 6}, {0, 9, 9}},
             "alpha",
             "alpha-pass",
             true},
            {"B",
             GRID_NUM_19,
             FIRST_PLAYER_COMPUTER,
             {{0, 3, 4}, {1, 10, 12}, {0, 18, 0}},
             "beta",
             "beta-pass",
             false},
        };
    }

    // Saves `version` as the game does: the record when the player leaves the game against the
    // computer, the account when a login reply comes.
    static void save(SavedVersion& version) {
        QorGlobalDefine* store = QorGlobalDefine::shared();
        store->setGameSceneType(SCENE_HUMAN_COMPUTER);
        std::vector<tagQorManualItem*> record;
        for (tagQorManualItem& move : version.moves) {
            record.push_back(&move);
        }
        QorLocalDataIO::getInstance()->saveManualToLocal(&record, version.gridNum,
                                                         version.firstPlayer);
        QorLocalDataIO::getInstance()->exportManual();
        store->setGameSceneType(SCENE_LOGIN);
        store->setUserName(version.userName);
        store->setUserPwd(version.password);
        store->setIsAutoLogin(version.autoLogin);
        store->exportData();
    }

    // Which version the record in the file is, read as a new run reads it; "none" or a
    // description when it is neither.
    std::string loadedRecord() const {
        std::vector<tagQorManualItem*> moves;
        emGridNumType gridNum = GRID_NUM_13;
        emFirstPlayer firstPlayer = FIRST_PLAYER_HUMAN;
        if (!QorXmlUtil::getInstance()->readChessManual("CMD_HC", moves, gridNum, firstPlayer)) {
            return "none";
        }
        std::string found =
            std::to_string(moves.size()) + " moves on " + std::to_string(gridNum) + " lines";
        for (const SavedVersion& version : m_versions) {
            bool same = version.gridNum == gridNum && version.firstPlayer == firstPlayer &&
                        version.moves.size() == moves.size();
            for (size_t i = 0; same && i < moves.size(); ++i) {
                same = moves[i]->nColor == version.moves[i].nColor &&
                       moves[i]->nX == version.moves[i].nX && moves[i]->nY == version.moves[i].nY;
            }
            if (same) {
                found = version.name;
            }
        }
        for (tagQorManualItem* move : moves) {
            delete move;
        }
        return found;
    }

    // Which version the account in the file is; "none" or a description when it is neither.
    std::string loadedAccount() const {
        QorGlobalDefine* store = QorGlobalDefine::shared();
        store->setUserName("");
        store->setUserPwd("");
        store->setIsAutoLogin(false);
        store->setGameSceneType(SCENE_LOGIN);
        if (!store->loadData()) {
            return "none";
        }
        std::string found = "name " + store->getUserName() + " with password " +
                            store->getUserPwd() + (store->getIsAutoLogin() ? ", auto" : "");
        for (const SavedVersion& version : m_versions) {
            if (store->getUserName() == version.userName &&
                store->getUserPwd() == version.password &&
                store->getIsAutoLogin() == version.autoLogin) {
                found = version.name;
            }
        }
        return found;
    }

    // Runs `work` in a child process (a fresh copy of this one, whose loaders have read
    // nothing yet) and answers the text it produced.
    static std::string inChild(const std::function<std::string()>& work) {
        int channel[2];
        if (pipe(channel) != 0) {
            return "no pipe";
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const std::string text = work();
            const bool sent =
                write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(sent ? 0 : 1);
        }
        close(channel[1]);
        std::string text;
        char chunk[256];
        for (ssize_t count; (count = read(channel[0], chunk, sizeof(chunk))) > 0;) {
            text.append(chunk, static_cast<size_t>(count));
        }
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return text;
    }

    // Starts a child that opens the file as a new run does and then saves the two versions in
    // turn, beginning with `first`, until it is killed; answers once it has begun saving.
    pid_t startSaving(size_t first) {
        int ready[2];
        if (pipe(ready) != 0) {
            return -1;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            QorXmlUtil::getInstance()->createXmlFile();
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) {
                _exit(1);
            }
            for (size_t i = first;; i ^= 1) {
                save(m_versions[i]);
            }
        }
        close(ready[1]);
        char go = 0;
        const bool started = read(ready[0], &go, 1) == 1;
        close(ready[0]);
        return started ? child : -1;
    }

    std::vector<SavedVersion> m_versions;
};

TEST_F(KilledSaveTest, EveryFileLeftLoadsAsOneWholeVersion) {
    ASSERT_TRUE(QorXmlUtil::getInstance()->createXmlFile());
    // The first save also makes the key for the password, which every child then shares. The
    // time of a few saves sets how long a child may run before it is killed, so that the kills
    // fall all over the saves.
    const auto before = std::chrono::steady_clock::now();
    const int timedSaves = 6;
    for (int i = 0; i < timedSaves; ++i) {
        save(m_versions[i % 2]);
    }
    const auto saveTime = (std::chrono::steady_clock::now() - before) / timedSaves;
    const auto longestRun = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 3);

    std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<long> runFor(0, longestRun.count());
    std::map<std::string, int> outcomes;
    int broken = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t saver = startSaving(pick() % 2);
        ASSERT_GT(saver, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(runFor(pick)));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));

        // A new run reads the file: the record and the account, one per line.
        const std::string loaded = inChild([this] {
            QorXmlUtil::getInstance()->createXmlFile();
            return loadedRecord() + "\n" + loadedAccount();
        });
        const size_t lineEnd = loaded.find('\n');
        const std::string record = loaded.substr(0, lineEnd);
        const std::string account = lineEnd != std::string::npos ? loaded.substr(lineEnd + 1) : "";
        ++outcomes["record " + record + ", account " + account];
        const auto whole = [](const std::string& version) {
            return version == "A" || version == "B";
        };
        broken += whole(record) && whole(account) ? 0 : 1;
        ASSERT_FALSE(exists("qor.xml.bad")) << "after kill " << kill;
    }
    std::string summary;
    for (const auto& [loaded, count] : outcomes) {
        summary += "\n  " + std::to_string(count) + " x " + loaded;
    }
    EXPECT_EQ(broken, 0) << broken << " of " << kKills
                         << " files were not one whole version:" << summary;
}

}  // namespace
