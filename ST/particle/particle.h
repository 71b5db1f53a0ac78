// QOR::PARTIC, the particle system: point-sprite particles made from a template, moved by
// velocity, acceleration, deceleration and a sine wobble, coloured along a three-colour ramp
// over their life and drawn as one batch by the renderer. Emits continuously (at most one
// particle per Update), in bursts, or both. PARTIC_CIRCLE emits from random points of a
// circle. Owners pick a preset with SetType, then write Template, Sys and the colours.
// Depends on the renderer's particle block, the file service (current pack) and the shell.
#pragma once

#include <cstdint>

#include "ST/base/base.h"
#include "ST/render/particle_block.h"

namespace QOR {

namespace JENUM {
// The picture type argument of the particle constructors; it has no effect.
enum IMGTYPE { IMGTYPE_DEFAULT = 0 };
} // namespace JENUM

enum JPENUM : int {
    JP_PRESET_OTHER = 0,
    JP_PRESET_1 = 1,
    JP_PRESET_2 = 2,
    JP_PRESET_3 = 3,
};

class PARTIC : public ZRM::ST {
public:
    using PARTICLE = QORPARTICLE;

    float Accum = 0;
    QORCOLORRGBA RampColor, RampStart, RampEnd;
    int Burst = 0;
    bool EmissionOn = false;
    PARTICLE Template = {};
    QORPARTICSYS Sys = {};
    uint32_t StartColor = 0;
    uint32_t MidColor = 0;
    uint32_t EndColor = 0;
    ZRM::fPOINT Emitter = ZRM::fPOINT(0, 0);

    PARTIC(char const* image, JENUM::IMGTYPE, int maxCount);
    virtual ~PARTIC();
    PARTIC(PARTIC const&) = delete;
    PARTIC& operator=(PARTIC const&) = delete;

    int Update(int, float) override;
    int Render(int) override;
    virtual void Shoot(int n);
    virtual void ShootAt(int n, int x, int y);
    virtual void Emission();

    // Applies a preset and empties the list; continuous emission stops.
    void SetType(JPENUM preset);
    // A rate of 0 never fires.
    void SetEmission(float rate);
    void SetPos(float x, float y) { Emitter = ZRM::fPOINT(x, y); }
    void Feuer();
    void Stoppen() { EmissionOn = false; }
    void StealKill();

protected:
    // Makes one particle from the template at (x, y) and puts it at the head of the list.
    void MakeParticle(float x, float y);
    void Clear();
};

} // namespace QOR

class PARTIC_CIRCLE : public QOR::PARTIC {
public:
    int ZoneX = 0, ZoneY = 0, ZoneR = 0;

    PARTIC_CIRCLE(char const* image, QOR::JENUM::IMGTYPE type, int maxCount);

    void Shoot(int n) override;   // makes nothing
    void ShootAt(int n, int x, int y) override;
    void Emission() override;
    void SetZone(int x, int y, int r);
};
