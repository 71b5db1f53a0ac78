// The game's short sounds. Clicks and ticks are short filtered noise with a pitched body;
// piece moves are soft glides and taps; joins, selection and the win are mallet and bell
// tones, the longer ones with a little room. Everything is mono and peaks well below full scale.
#include "tools/soundgen/effects.h"

#include <cstddef>

namespace soundgen {

namespace {

Pcm Mono(double seconds)
{
    Pcm p;
    p.left.assign(static_cast<size_t>(Samples(seconds)), 0.0f);
    return p;
}

// Optional room, click-free ends and the final level.
Pcm Finish(Pcm p, double peak, double room = 0.0)
{
    if (room > 0.0) {
        Pcm wet;
        Reverb(p, wet, 0.55, 0.5, Edge::Clip);
        MixIn(p, wet, room);
    }
    Fade(p.left, 0.001, 0.02);
    Normalize(p, peak);
    return p;
}

// A short tick: a pitched ping over a burst of band-passed noise.
void Tick(Buffer& b, Rng& rng, double at, double hz, double level)
{
    AddNote(b, at, hz, level, Voice{{{1.0, 1.0, 0.012}, {2.3, 0.4, 0.006}}, 0.0003, 0.0}, 0.05);
    AddNoiseSweep(b, rng, at, 0.012, hz * 1.5, hz * 1.2, 1.2, level * 1.5, 0.1);
}

} // namespace

Pcm ButtonDisabled()
{
    // A muffled, lower knock: pressed, but nothing bright about it.
    Pcm p = Mono(0.16);
    Rng rng(101);
    AddGlide(p.left, 0.0, 330.0, 210.0, 0.09, 0.8, 0.2);
    AddNoiseSweep(p.left, rng, 0.0, 0.02, 900.0, 500.0, 0.9, 0.6, 0.1);
    Filter(p.left, Biquad::LowPass(1400.0, 0.7));
    return Finish(p, 0.55);
}

Pcm ButtonOver()
{
    Pcm p = Mono(0.06);
    Rng rng(102);
    Tick(p.left, rng, 0.0, 2600.0, 0.6);
    return Finish(p, 0.3);
}

Pcm ButtonPlay()
{
    // Two rising mallet notes over a click: the "go" button.
    Pcm p = Mono(0.55);
    Rng rng(103);
    Tick(p.left, rng, 0.0, 1800.0, 0.4);
    AddNote(p.left, 0.0, MidiHz(79), 0.8, Marimba(MidiHz(79)), 0.5);
    AddNote(p.left, 0.07, MidiHz(86), 0.9, Marimba(MidiHz(86)), 0.48);
    return Finish(p, 0.7, 0.15);
}

Pcm ButtonPress()
{
    Pcm p = Mono(0.12);
    Rng rng(104);
    Tick(p.left, rng, 0.0, 1700.0, 0.8);
    AddGlide(p.left, 0.0, 240.0, 170.0, 0.04, 0.5);
    return Finish(p, 0.6);
}

Pcm ClosePocket()
{
    // A falling swish that lands on a soft thud.
    Pcm p = Mono(0.42);
    Rng rng(105);
    AddNoiseSweep(p.left, rng, 0.0, 0.3, 2600.0, 450.0, 1.4, 1.0, 0.3);
    AddGlide(p.left, 0.24, 160.0, 90.0, 0.16, 0.7);
    return Finish(p, 0.55);
}

Pcm ElementArrive()
{
    Pcm p = Mono(0.25);
    AddNote(p.left, 0.0, 520.0, 1.0, WoodBlock(), 0.2);
    AddNote(p.left, 0.0, MidiHz(72), 0.4, Marimba(MidiHz(72)), 0.2);
    return Finish(p, 0.55);
}

Pcm ConnectionLow()
{
    // The plain join: one warm mallet note with a wooden snap.
    Pcm p = Mono(0.5);
    AddNote(p.left, 0.0, 700.0, 0.5, WoodBlock(), 0.1);
    AddNote(p.left, 0.0, MidiHz(72), 1.0, Marimba(MidiHz(72)), 0.48);
    return Finish(p, 0.6, 0.12);
}

Pcm ConnectionMed()
{
    // Two groups meet: a rising third.
    Pcm p = Mono(0.75);
    AddNote(p.left, 0.0, 700.0, 0.5, WoodBlock(), 0.1);
    AddNote(p.left, 0.0, MidiHz(72), 0.9, Marimba(MidiHz(72)), 0.6);
    AddNote(p.left, 0.09, MidiHz(76), 1.0, Marimba(MidiHz(76)), 0.6);
    AddNote(p.left, 0.09, MidiHz(88), 0.15, Bell(), 0.6);
    return Finish(p, 0.68, 0.18);
}

Pcm ConnectionHigh()
{
    // A big group joins: a quick major arpeggio topped by a bell.
    Pcm p = Mono(1.3);
    AddNote(p.left, 0.0, 700.0, 0.5, WoodBlock(), 0.1);
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        AddNote(p.left, 0.07 * i, MidiHz(notes[i]), 0.8 + 0.05 * i, Marimba(MidiHz(notes[i])), 0.9);
    AddNote(p.left, 0.28, MidiHz(91), 0.35, Bell(), 1.0);
    AddNote(p.left, 0.30, MidiHz(96), 0.2, Bell(), 0.9);
    return Finish(p, 0.75, 0.25);
}

Pcm ElementPickUp()
{
    Pcm p = Mono(0.12);
    Rng rng(106);
    AddGlide(p.left, 0.0, 320.0, 620.0, 0.08, 0.8, 0.25);
    AddNoiseSweep(p.left, rng, 0.0, 0.03, 3000.0, 4000.0, 2.0, 0.25, 0.3);
    return Finish(p, 0.45);
}

Pcm ElementPut()
{
    Pcm p = Mono(0.15);
    Rng rng(107);
    AddGlide(p.left, 0.0, 480.0, 230.0, 0.09, 0.8, 0.2);
    AddNoiseSweep(p.left, rng, 0.0, 0.025, 1200.0, 700.0, 1.0, 0.5, 0.1);
    Filter(p.left, Biquad::LowPass(2500.0, 0.7));
    return Finish(p, 0.5);
}

Pcm ElementRotation()
{
    // A quick swish up with a tiny click as the turn starts.
    Pcm p = Mono(0.2);
    Rng rng(108);
    AddNoiseSweep(p.left, rng, 0.0, 0.16, 700.0, 2800.0, 2.0, 1.0, 0.5);
    Tick(p.left, rng, 0.0, 2200.0, 0.3);
    return Finish(p, 0.45);
}

Pcm ElementRotationWrong()
{
    // Two low, dull blips: "no".
    Pcm p = Mono(0.3);
    for (int i = 0; i < 2; ++i) AddGlide(p.left, 0.11 * i, 170.0, 150.0, 0.09, 0.8, 0.6);
    Filter(p.left, Biquad::LowPass(900.0, 0.8));
    return Finish(p, 0.5);
}

Pcm GroupsArrive()
{
    Pcm p = Mono(0.35);
    AddNote(p.left, 0.0, 480.0, 1.0, WoodBlock(), 0.2);
    AddNote(p.left, 0.08, 620.0, 1.0, WoodBlock(), 0.2);
    AddNote(p.left, 0.08, MidiHz(76), 0.4, Marimba(MidiHz(76)), 0.25);
    return Finish(p, 0.55);
}

Pcm GuiClick()
{
    Pcm p = Mono(0.05);
    Rng rng(109);
    Tick(p.left, rng, 0.0, 3200.0, 0.7);
    return Finish(p, 0.4);
}

Pcm LevelWin()
{
    // Rising arpeggio into a held chord, with a sparkle run above it.
    Pcm p = Mono(3.0);
    Rng rng(110);
    const int run[5] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i) AddNote(p.left, 0.11 * i, MidiHz(run[i]), 0.8, Piano(MidiHz(run[i])), 2.4);
    const int chord[4] = {60, 67, 72, 79};
    for (int n : chord) AddNote(p.left, 0.6, MidiHz(n), 0.7, Piano(MidiHz(n)), 2.3);
    AddNote(p.left, 0.6, MidiHz(48), 0.6, Piano(MidiHz(48)), 2.3);
    Buffer pad(p.left.size(), 0.0f), padR(p.left.size(), 0.0f);
    for (int n : {60, 64, 67}) AddPad(pad, padR, 0.45, 1.2, MidiHz(n), 0.18, 0.2, 1.2, Edge::Clip);
    for (size_t i = 0; i < pad.size(); ++i) p.left[i] += 0.5f * (pad[i] + padR[i]);
    const int sparkle[6] = {84, 88, 91, 96, 91, 100};
    for (int i = 0; i < 6; ++i)
        AddNote(p.left, 0.7 + 0.08 * i + rng.Range(0.0, 0.02), MidiHz(sparkle[i]), 0.25, Bell(), 1.5);
    return Finish(p, 0.8, 0.3);
}

Pcm PuzzleOver()
{
    Pcm p = Mono(1.0);
    const int notes[3] = {79, 76, 72};
    for (int i = 0; i < 3; ++i) AddNote(p.left, 0.12 * i, MidiHz(notes[i]), 0.6, Bell(), 0.85);
    return Finish(p, 0.6, 0.2);
}

Pcm PuzzleSelection()
{
    Pcm p = Mono(0.45);
    AddNote(p.left, 0.0, MidiHz(81), 0.8, Marimba(MidiHz(81)), 0.4);
    AddNote(p.left, 0.05, MidiHz(88), 0.6, Marimba(MidiHz(88)), 0.38);
    return Finish(p, 0.62, 0.12);
}

Pcm ToolHint()
{
    // A little upward twinkle that draws the eye.
    Pcm p = Mono(0.9);
    Rng rng(111);
    const int notes[5] = {84, 86, 88, 91, 93};
    for (int i = 0; i < 5; ++i)
        AddNote(p.left, 0.06 * i + rng.Range(0.0, 0.01), MidiHz(notes[i]), 0.5 + 0.05 * i, Bell(), 0.6);
    return Finish(p, 0.6, 0.25);
}

Pcm ToolSort()
{
    // Pieces shuffled about: a run of small uneven taps over a soft swish.
    Pcm p = Mono(0.65);
    Rng rng(112);
    AddNoiseSweep(p.left, rng, 0.0, 0.55, 600.0, 1800.0, 1.0, 0.5, 0.4);
    double at = 0.0;
    for (int i = 0; i < 9; ++i) {
        AddNote(p.left, at, rng.Range(450.0, 900.0), rng.Range(0.5, 1.0), WoodBlock(), 0.1);
        at += rng.Range(0.04, 0.07);
    }
    return Finish(p, 0.55);
}

Pcm UsePocket()
{
    Pcm p = Mono(0.42);
    Rng rng(113);
    AddNoiseSweep(p.left, rng, 0.0, 0.3, 450.0, 2600.0, 1.4, 1.0, 0.6);
    AddGlide(p.left, 0.22, 500.0, 760.0, 0.12, 0.45);
    return Finish(p, 0.55);
}

Pcm WindowClose()
{
    Pcm p = Mono(0.38);
    Rng rng(114);
    AddNoiseSweep(p.left, rng, 0.0, 0.3, 2000.0, 400.0, 1.2, 0.7, 0.2);
    AddNote(p.left, 0.05, MidiHz(67), 0.6, Marimba(MidiHz(67)), 0.3);
    AddNote(p.left, 0.1, MidiHz(60), 0.6, Marimba(MidiHz(60)), 0.28);
    return Finish(p, 0.55, 0.1);
}

Pcm WindowOpen()
{
    Pcm p = Mono(0.45);
    Rng rng(115);
    AddNoiseSweep(p.left, rng, 0.0, 0.28, 400.0, 2200.0, 1.2, 0.7, 0.7);
    AddNote(p.left, 0.12, MidiHz(72), 0.6, Marimba(MidiHz(72)), 0.33);
    AddNote(p.left, 0.17, MidiHz(79), 0.6, Marimba(MidiHz(79)), 0.28);
    return Finish(p, 0.58, 0.1);
}

Pcm ToolOn()
{
    Pcm p = Mono(0.25);
    AddGlide(p.left, 0.0, MidiHz(76), MidiHz(76), 0.09, 0.7, 0.2);
    AddGlide(p.left, 0.07, MidiHz(83), MidiHz(83), 0.16, 0.8, 0.2);
    return Finish(p, 0.5);
}

Pcm ToolOff()
{
    Pcm p = Mono(0.25);
    AddGlide(p.left, 0.0, MidiHz(83), MidiHz(83), 0.09, 0.7, 0.2);
    AddGlide(p.left, 0.07, MidiHz(76), MidiHz(76), 0.16, 0.8, 0.2);
    return Finish(p, 0.5);
}

} // namespace soundgen
