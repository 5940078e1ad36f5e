#pragma once

// Effect sound types.
enum {
    EFFECT_MUSIC_BUTTON = 0,
    EFFECT_MUSIC_WIN = 1,
    EFFECT_MUSIC_LOSE = 2,
    EFFECT_MUSIC_MOVE = 3,
};

// The game's short effect sounds and the two sound settings (effects on or off, and which of
// four button sounds, or none, a touched button plays), kept in the local data file's sound
// group. Main thread only.
class QorMusicUtil {
public:
    // Reads the sound settings and preloads every effect.
    static bool doInit();
    // Resets the sound settings, then reads them from the file; false when not all were read.
    static bool doLoadMusicSetting();
    // Preloads the four button sounds, then the win, loss and move sounds.
    static void doPreLoadEffectMusic();
    // Writes both sound settings; false at the first failed write.
    static bool doExportMusicSetting();

    static void setEffect(bool on);
    static bool getEffect();
    // Chooses button sound n (0..3) or silent buttons (4); other values change nothing.
    static void setButtnEffect(int n);
    static int getButtnEffect();

    // Plays one effect once; false only when effects are off.
    static bool doPlayeEffectMusic(int type);
    // Plays button sound n (0..3) once, whatever the button choice; other values play nothing.
    // False only when effects are off.
    static bool doPlayeEffectMusicOnSetting(int n);

    // The game has no background music: nothing to preload.
    static void doPreLoadBackgroundMusic();
    // The game has no background music: plays nothing and returns false.
    static bool doPlayeBackgroundMusic(int type, bool loop);
    // Writes both sound settings, as at the end of a run.
    static void doEnd();
};
