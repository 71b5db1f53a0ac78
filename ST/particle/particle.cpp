// QOR::PARTIC: making, moving, colouring and removing particles, and the presets.
#include "ST/particle/particle.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "ST/file/file.h"
#include "ST/particle/particle_local.h"
#include "ST/render/render.h"
#include "ST/timer/timer.h"

namespace QOR {

PARTIC::PARTIC(char const* image, JENUM::IMGTYPE, int maxCount)
{
    QORGFX* gfx = particle::GameGfx();
    if (ifile.CurrentPack) Sys.Texture = gfx->TextureLoadZip(ifile.CurrentPack, const_cast<char*>(image), ifile.CurrentPass);
    else Sys.Texture = gfx->TextureLoad(image);
    Sys.TexHeight = gfx->LastTexH;
    Sys.PointSize = 0.15f;
    Sys.MaxCount = maxCount;
    Sys.Count = 0;
    Sys.Head = nullptr;
    SetType(JP_PRESET_3);
}

PARTIC::~PARTIC()
{
    std::printf("~PARTIC\n");
    particle::GameGfx()->TextureFree(Sys.Texture);
    Clear();
    std::printf("~PARTIC OK!\n");
}

void PARTIC::Clear()
{
    while (Sys.Head) {
        PARTICLE* next = Sys.Head->Next;
        delete Sys.Head;
        Sys.Head = next;
    }
    Sys.Count = 0;
}

void PARTIC::SetEmission(float rate)
{
    Sys.Rate = rate;
    // NOTE: an infinite interval is what stops a zero rate; it is never a loop bound.
    Sys.Interval = rate != 0 ? 1.0f / rate : std::numeric_limits<float>::infinity();
    Accum = 0;
}

void PARTIC::MakeParticle(float x, float y)
{
    ST_RANDOM* rnd = particle::GameRandom();
    PARTICLE* p = new PARTICLE(Template);
    p->Pos[0] = x;
    p->Pos[1] = y;

    // Turn by +Spread/2, then back by a random angle in [0, Spread].
    float h = Sys.Spread / 2;
    float vx = p->Vel[0] * std::cos(h) - p->Vel[1] * std::sin(h);
    float vy = p->Vel[0] * std::sin(h) + p->Vel[1] * std::cos(h);
    float r = rnd->GetRandomF(0, Sys.Spread, 0);
    p->Vel[0] = vx * std::cos(r) + vy * std::sin(r);
    p->Vel[1] = -vx * std::sin(r) + vy * std::cos(r);

    for (int i = 0; i < 4; ++i) p->Wobble[i] = rnd->GetRandomF(0, Template.Wobble[i], 0);
    p->Life = rnd->GetRandomF(Template.Life / 2, Template.Life, 0);

    p->Next = Sys.Head;
    Sys.Head = p;
    ++Sys.Count;
}

void PARTIC::Emission()
{
    if (!EmissionOn || !(Accum >= Sys.Interval) || Sys.Count >= Sys.MaxCount) return;
    MakeParticle(Emitter.x, Emitter.y);
    // The remainder is dropped: at most one particle per update whatever the rate.
    Accum = 0;
}

void PARTIC::Feuer()
{
    for (int i = 0; i < Burst; ++i) MakeParticle(Template.Pos[0], Template.Pos[1]);
    EmissionOn = true;
}

void PARTIC::Shoot(int n)
{
    ShootAt(n, static_cast<int>(Template.Pos[0]), static_cast<int>(Template.Pos[1]));
}

void PARTIC::ShootAt(int n, int x, int y)
{
    for (int i = 0; i < n; ++i) MakeParticle(static_cast<float>(x), static_cast<float>(y));
}

void PARTIC::StealKill()
{
    PARTICLE** link = &Sys.Head;
    while (*link) {
        PARTICLE* p = *link;
        if (!p->Alive) {
            *link = p->Next;
            delete p;
            --Sys.Count;
        } else {
            link = &p->Next;
        }
    }
}

int PARTIC::Update(int, float)
{
    float dt = particle::GameDt();
    Accum += dt;
    Emission();
    StealKill();

    RampStart = QORCOLORRGBA(StartColor);
    QORCOLORRGBA mid(MidColor);
    RampEnd = QORCOLORRGBA(EndColor);
    for (PARTICLE* p = Sys.Head; p; p = p->Next) {
        if (!p->Alive) continue;
        // Past its life a particle still moves this frame; the next update removes it.
        if (p->Age > p->Life) p->Alive = 0;
        p->Age += dt;

        float half = p->Life / 2;
        if (!(half > 0)) RampColor = RampEnd;   // no life to spread the ramp over
        else if (p->Age < half) RampColor = RampStart + (mid - RampStart) * (p->Age / half);
        else RampColor = mid + (RampEnd - mid) * ((p->Age - half) / half);
        p->Color = static_cast<uint32_t>(RampColor);

        float s = std::sin(p->Age * p->WobbleFreq), c = std::cos(p->Age * p->WobbleFreq);
        p->Vel[0] += s * dt * p->Wobble[0];
        p->Vel[1] += s * dt * p->Wobble[1];
        p->Vel[0] += c * dt * p->Wobble[2];
        p->Vel[1] += c * dt * p->Wobble[3];
        for (int i = 0; i < 3; ++i) {
            p->Vel[i] += p->Acc[i] * dt;
            p->Vel[i] -= p->Decel * dt;
            // Only an upper cap: a fast fall the other way is left alone.
            if (p->Vel[i] > p->MaxSpeed) p->Vel[i] = p->MaxSpeed;
            p->Pos[i] += p->Vel[i] * dt;
        }
    }
    return 0;
}

int PARTIC::Render(int)
{
    particle::GameGfx()->RenderJPARTIC(&Sys);
    return 0;
}

void PARTIC::SetType(JPENUM preset)
{
    ZRM::iPOINT mid = particle::GameMiddle();
    Emitter = ZRM::fPOINT(static_cast<float>(mid.x), static_cast<float>(mid.y));
    Clear();
    Template.Alive = 1;
    Burst = 0;
    Sys.Blend = 5;
    Template.Pos[0] = Emitter.x;
    Template.Pos[1] = Emitter.y;
    EmissionOn = false;

    struct Preset {
        float pointSize, spread, life, vel[3], acc[3];
        uint32_t start, mid, end;
        float wobble, freq, rate;   // rate < 0: left as it was
    };
    static constexpr Preset k3 = {0.3f, 0.0f, 5.0f, {0, 5, 0}, {0, 15, 0}, 0xFF003399u, 0x006077A6u, 0xFFFFFFFFu, 0, 10, 1};
    static constexpr Preset k1 = {0.5f, 1.5707964f, 4.0f, {0, 5, 0}, {0, -8, 0}, 0xFFFF2400u, 0xFFFF2400u, 0xFFFF2400u, 1, 10, 100};
    static constexpr Preset k2 = {0.12f, 6.2831855f, 1.8f, {15, 0, 0}, {0, 0, 0}, 0x00FF2400u, 0xFFCFB53Bu, 0x00CCFF00u, 2, 20, -1};
    static constexpr Preset kOther = {0.15f, 2.5132742f, 3.5f, {3, 8, 0}, {6, 10, 0}, 0x00FF2400u, 0xFFFF2400u, 0x0003C03Cu, 1, 10, 15};

    // Preset 1 is preset 3 with its own values on top, which here overwrite every one.
    Preset const& p = preset == JP_PRESET_3 ? k3 : preset == JP_PRESET_1 ? k1 : preset == JP_PRESET_2 ? k2 : kOther;
    Sys.PointSize = p.pointSize;
    Sys.Spread = p.spread;
    Template.Pos[2] = 0;
    Template.Age = 0;
    Template.Life = p.life;
    Template.Decel = 0;
    Template.MaxSpeed = 100;
    for (int i = 0; i < 3; ++i) {
        Template.Vel[i] = p.vel[i];
        Template.Acc[i] = p.acc[i];
    }
    StartColor = p.start;
    MidColor = p.mid;
    EndColor = p.end;
    for (float& w : Template.Wobble) w = p.wobble;
    Template.WobbleFreq = p.freq;
    if (p.rate >= 0) SetEmission(p.rate);
    Template.Color = StartColor;
    Template.Next = nullptr;
}

} // namespace QOR

PARTIC_CIRCLE::PARTIC_CIRCLE(char const* image, QOR::JENUM::IMGTYPE type, int maxCount)
    : QOR::PARTIC(image, type, maxCount)
{
}

void PARTIC_CIRCLE::SetZone(int x, int y, int r)
{
    ZoneX = x;
    ZoneY = y;
    ZoneR = r;
}

void PARTIC_CIRCLE::Shoot(int) {}

void PARTIC_CIRCLE::ShootAt(int n, int x, int y)
{
    QOR::ST_RANDOM* rnd = QOR::particle::GameRandom();
    for (int i = 0; i < n; ++i) {
        int d = rnd->GetRandomI(0, ZoneR, 0);
        float a = rnd->GetRandomF(0, 6.2831855f, 0);
        MakeParticle(x + d * std::cos(a), y + d * std::sin(a));
    }
}

void PARTIC_CIRCLE::Emission()
{
    if (!EmissionOn || !(Accum >= Sys.Interval) || Sys.Count >= Sys.MaxCount) return;
    QOR::ST_RANDOM* rnd = QOR::particle::GameRandom();
    int d = rnd->GetRandomI(0, ZoneR, 0);
    float a = rnd->GetRandomF(0, 6.2831855f, 0);
    MakeParticle(ZoneX + d * std::cos(a), ZoneY + d * std::sin(a));
    Accum = 0;
}
