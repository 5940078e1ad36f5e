/*
 * Keeps the sound settings in file-wide variables and plays the effects by them. doInit loads the
 * settings and preloads the sounds, the setters change memory only, and doExportMusicSetting or
 * doEnd writes the settings back. The button choice is held both as a number and as the path
 * derived from it, so the two must change together. The background music functions do nothing.
 */
#include "Classes/Data/QorMusicUtil.h"

#include "Classes/Data/QorXmlUtil.h"
#include "engine/platform/AudioEngine.h"

namespace {

const char* const kGroupSound = "CMD_SS";
const int kButtonSoundCount = 4;
// The silent choice is the index just past the last sound, so choices 0 to 3 play a file and 4
// plays none. If a sound is added, this value has to move with the count.
const int kSilentButtons = 4;

const char* const pchrButtonPath[kButtonSoundCount] = {
    "sound/click_btn.mp3",
    "sound/click_btn2.mp3",
    "sound/click_btn3.mp3",
    "sound/click_btn4.mp3",
};
const char* const pWinEffectPath = "sound/win.mp3";
const char* const pLoseEffectPath = "sound/loss.mp3";
const char* const pMoveEffectPath = "sound/makemove.mp3";

bool g_bIsOpenEffetMusic = true;
int g_nButtonEffect = 0;
const char* pBtnEffectPath = pchrButtonPath[0];  // null for silent buttons

// The button sound of choice n; null for silent buttons.
const char* buttonPathOf(int n) {
    // There is no test for a negative n, so callers must check it first. A choice of 2 gives the
    // third path and 4 gives null.
    return n < kButtonSoundCount ? pchrButtonPath[n] : nullptr;
}

void play(const char* path) {
    engine::AudioEngine::instance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

bool QorMusicUtil::doInit() {
    doLoadMusicSetting();
    doPreLoadEffectMusic();
    return true;
}

bool QorMusicUtil::doLoadMusicSetting() {
    // The defaults go in first because an unreadable key returns early, before the path is derived
    // from the number.
    g_bIsOpenEffetMusic = true;
    g_nButtonEffect = 0;
    pBtnEffectPath = pchrButtonPath[0];
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    if (!xml->readLocalData(kGroupSound, "b_OpenEffectMusic", g_bIsOpenEffetMusic) ||
        !xml->readLocalData(kGroupSound, "n_ButtonEffect", g_nButtonEffect)) {
        return false;
    }
    // The sound page steps through the choices by index, so a bad value must not survive.
    if (g_nButtonEffect < 0 || g_nButtonEffect > kSilentButtons) {
        g_nButtonEffect = 0;
    }
    pBtnEffectPath = buttonPathOf(g_nButtonEffect);
    return true;
}

void QorMusicUtil::doPreLoadEffectMusic() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // All the button sounds are preloaded, not just the chosen one, since
    // doPlayeEffectMusicOnSetting can play each of them.
    for (const char* path : pchrButtonPath) {
        audio.preloadEffect(path);
    }
    audio.preloadEffect(pWinEffectPath);
    audio.preloadEffect(pLoseEffectPath);
    audio.preloadEffect(pMoveEffectPath);
}

bool QorMusicUtil::doExportMusicSetting() {
    QorXmlUtil* xml = QorXmlUtil::getInstance();
    return xml->writeTogether([xml] {
        // The number alone is stored; the path is derived again when the settings are loaded.
        return xml->writeLocalData(kGroupSound, "b_OpenEffectMusic", g_bIsOpenEffetMusic) &&
               xml->writeLocalData(kGroupSound, "n_ButtonEffect", g_nButtonEffect);
    });
}

void QorMusicUtil::setEffect(bool on) {
    g_bIsOpenEffetMusic = on;
}

bool QorMusicUtil::getEffect() {
    return g_bIsOpenEffetMusic;
}

void QorMusicUtil::setButtnEffect(int n) {
    // A choice outside 0 to 4 is ignored and the previous one stays in force.
    if (n < 0 || n > kSilentButtons) {
        return;
    }
    g_nButtonEffect = n;
    pBtnEffectPath = buttonPathOf(n);
}

int QorMusicUtil::getButtnEffect() {
    return g_nButtonEffect;
}

bool QorMusicUtil::doPlayeEffectMusic(int type) {
    if (!g_bIsOpenEffetMusic) {
        return false;
    }
    // The path stays null for silent buttons and for an unknown type. The result is still true
    // then, because it tells that effects are switched on, not that something was played.
    const char* path = nullptr;
    switch (type) {
        case EFFECT_MUSIC_BUTTON:
            path = pBtnEffectPath;
            break;
        case EFFECT_MUSIC_WIN:
            path = pWinEffectPath;
            break;
        case EFFECT_MUSIC_LOSE:
            path = pLoseEffectPath;
            break;
        case EFFECT_MUSIC_MOVE:
            path = pMoveEffectPath;
            break;
        default:
            break;
    }
    if (path != nullptr) {
        play(path);
    }
    return true;
}

bool QorMusicUtil::doPlayeEffectMusicOnSetting(int n) {
    if (!g_bIsOpenEffetMusic) {
        return false;
    }
    // The sound is picked by the given index and not by the stored choice, so a choice can be
    // heard without being set. Index 4, the silent choice, plays nothing and still returns true.
    if (n >= 0 && n < kButtonSoundCount) {
        play(pchrButtonPath[n]);
    }
    return true;
}

void QorMusicUtil::doPreLoadBackgroundMusic() {}

bool QorMusicUtil::doPlayeBackgroundMusic(int, bool) {
    return false;
}

void QorMusicUtil::doEnd() {
    doExportMusicSetting();
}
