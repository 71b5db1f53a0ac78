// The particle block the renderer draws as point sprites: one particle node and the system
// block that heads the list. The particle engine owns and fills them; the renderer reads
// PointSize, TexHeight, Texture, Blend and walks Head (Alive, Pos, Color, Next).
#pragma once

#include <cstdint>

namespace QOR {

// One particle (also the template of new ones); the particle engine calls it PARTIC::PARTICLE.
struct QORPARTICLE {
    uint8_t Alive;
    float Pos[3];
    uint32_t Color;
    float Age;
    float Life;
    float Vel[3];
    float Decel;
    float MaxSpeed;
    float Acc[3];
    float Wobble[4];
    float WobbleFreq;
    QORPARTICLE* Next;
};

struct QORPARTICSYS {
    float PointSize;     // drawn size = PointSize * TexHeight
    int TexHeight;
    float Rate;
    int Count;
    int MaxCount;
    float Interval;
    float Spread;
    uint32_t Texture;
    QORPARTICLE* Head;
    int Blend;           // JENUM::BLEND_MODE
};

} // namespace QOR
