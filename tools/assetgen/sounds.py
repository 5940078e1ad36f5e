"""The effect sounds, synthesised: button clicks, the stone's knock and the result jingles.

Each is 16-bit mono PCM at 44100 Hz in a RIFF/WAVE container. The game names its sounds
"*.mp3"; the mixer recognises a sound by its content, so WAVE data plays under those names.
"""

import io
import math
import struct
import wave

RATE = 44100


class _Noise:
    """A deterministic white-noise source (a 32-bit linear congruential generator)."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def _buffer(seconds):
    return [0.0] * int(RATE * seconds)


def _add_tone(buf, start, seconds, freq, amp, decay, attack=0.002, sweep_to=None,
              partials=((1.0, 1.0),), vibrato=0.0):
    """Adds a decaying tone; `partials` are (frequency ratio, amplitude) pairs."""
    first = int(start * RATE)
    count = min(int(seconds * RATE), len(buf) - first)
    phase = [0.0] * len(partials)
    for n in range(count):
        t = n / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (t / seconds)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        # A short fade at the very end avoids a click when the tone is cut.
        env *= min(1.0, (count - n) / (0.004 * RATE))
        s = 0.0
        for k, (ratio, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * ratio / RATE
            s += weight * math.sin(phase[k])
        buf[first + n] += amp * env * s


def _add_noise(buf, start, seconds, amp, decay, smooth, seed):
    """Adds a burst of low-passed noise (smooth in 0..1: higher is duller)."""
    src = _Noise(seed)
    first = int(start * RATE)
    count = min(int(seconds * RATE), len(buf) - first)
    y = 0.0
    for n in range(count):
        t = n / RATE
        y = smooth * y + (1.0 - smooth) * src.next()
        buf[first + n] += amp * math.exp(-t / decay) * y


def _wav(buf, peak=0.85):
    top = max(abs(v) for v in buf) or 1.0
    gain = peak / top
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v * gain)) * 32767)))
                      for v in buf)
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return out.getvalue()


def wood_click():
    buf = _buffer(0.08)
    _add_noise(buf, 0, 0.03, 0.7, 0.004, 0.55, seed=1)
    _add_tone(buf, 0, 0.08, 1650, 0.6, 0.014, attack=0.0005)
    _add_tone(buf, 0, 0.08, 920, 0.4, 0.02, attack=0.0005)
    return _wav(buf, 0.7)


def bubble_pop():
    buf = _buffer(0.1)
    _add_tone(buf, 0, 0.1, 380, 0.9, 0.03, attack=0.003, sweep_to=1150)
    return _wav(buf, 0.7)


def bright_tick():
    buf = _buffer(0.06)
    _add_tone(buf, 0, 0.06, 3150, 0.8, 0.008, attack=0.0004, partials=((1.0, 1.0), (1.52, 0.4)))
    _add_noise(buf, 0, 0.01, 0.3, 0.002, 0.2, seed=3)
    return _wav(buf, 0.6)


def soft_chime():
    buf = _buffer(0.35)
    _add_tone(buf, 0, 0.35, 1568, 0.7, 0.09, attack=0.002,
              partials=((1.0, 1.0), (2.76, 0.35), (5.40, 0.12)))
    return _wav(buf, 0.6)


def stone_knock():
    """A stone set on a wooden board: a hard click over a short hollow knock."""
    buf = _buffer(0.2)
    _add_noise(buf, 0, 0.02, 0.9, 0.003, 0.35, seed=5)
    _add_tone(buf, 0, 0.2, 240, 0.9, 0.035, attack=0.0008, sweep_to=150)
    _add_tone(buf, 0, 0.2, 690, 0.45, 0.018, attack=0.0005)
    _add_tone(buf, 0, 0.2, 1830, 0.25, 0.006, attack=0.0003)
    return _wav(buf, 0.9)


BELL = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.15), (4.02, 0.08))
SOFT = ((1.0, 1.0), (3.0, 0.11), (5.0, 0.04))


def _note(name):
    """Frequency of a note such as "C5" or "F#4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]] + (1 if "#" in name else 0) - (1 if name[1] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12.0)


def win_fanfare():
    """A rising arpeggio that opens into a held major chord."""
    buf = _buffer(1.9)
    for i, note in enumerate(["C5", "E5", "G5", "C6"]):
        _add_tone(buf, i * 0.11, 0.5, _note(note), 0.55, 0.22, partials=BELL)
    for note in ["C5", "E5", "G5", "C6"]:
        _add_tone(buf, 0.5, 1.4, _note(note), 0.32, 0.55, attack=0.02, partials=BELL,
                  vibrato=0.003)
    _add_tone(buf, 0.5, 1.4, _note("C4"), 0.3, 0.5, attack=0.02, partials=SOFT)
    return _wav(buf, 0.85)


def lose_phrase():
    """A slow falling phrase ending on a low, wavering note."""
    buf = _buffer(1.7)
    for i, note in enumerate(["G4", "F#4", "F4"]):
        _add_tone(buf, i * 0.33, 0.36, _note(note), 0.6, 0.3, attack=0.03, partials=SOFT)
    _add_tone(buf, 0.99, 0.7, _note("E4"), 0.65, 0.45, attack=0.03, partials=SOFT,
              vibrato=0.012)
    _add_tone(buf, 0.99, 0.7, _note("E3"), 0.3, 0.45, attack=0.03, partials=SOFT)
    return _wav(buf, 0.8)


def all_sounds():
    """Path -> WAVE bytes, under the names the game plays."""
    return {
        "sound/click_btn.mp3": wood_click(),
        "sound/click_btn2.mp3": bubble_pop(),
        "sound/click_btn3.mp3": bright_tick(),
        "sound/click_btn4.mp3": soft_chime(),
        "sound/win.mp3": win_fanfare(),
        "sound/loss.mp3": lose_phrase(),
        "sound/makemove.mp3": stone_knock(),
    }
