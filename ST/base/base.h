// Small value types and the abstract roots every engine and game object is built from:
// integer and float points, the float colour that converts to and from 0xAARRGGBB,
// ZRM::ST (updated and drawn each frame), ZRM::STO (positioned) and ZRM::STE (short effects).
#pragma once

#include <cstdint>

namespace ZRM {

struct iPOINT {
    int32_t x, y;
    iPOINT() {}
    iPOINT(int32_t ax, int32_t ay) : x(ax), y(ay) {}
    ~iPOINT() {}
};

struct fPOINT {
    float x, y;
    fPOINT() {}
    fPOINT(float ax, float ay) : x(ax), y(ay) {}
    fPOINT(const fPOINT&) = default;

    fPOINT& operator=(const fPOINT& o) { x = o.x; y = o.y; return *this; }
    fPOINT& operator=(float v) { x = v; y = v; return *this; }
    fPOINT& operator/=(float v) { x /= v; y /= v; return *this; }
    fPOINT operator/(float v) const { return fPOINT(x / v, y / v); }
    fPOINT& operator-=(const fPOINT& o) { x -= o.x; y -= o.y; return *this; }
    fPOINT operator-(const fPOINT& o) const { return fPOINT(x - o.x, y - o.y); }
};

// NOTE: no virtual destructor on purpose; objects are deleted through their own type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"

class ST {
public:
    virtual int Update(int, float) = 0;
    virtual int Render(int) = 0;
};

class STO : public ST {
public:
    fPOINT Pos;
    float Angle;
    fPOINT Scale;

    int Update(int, float) override { return 0; }
    int Render(int) override { return 0; }
    virtual int Message(int) { return 0; }
    virtual void SetSize(float sx, float sy) { Scale.x = sx; Scale.y = sy; }
};

class STE {
public:
    fPOINT Pos;

    // Owners keep effects of several kinds in one list and delete them through this type.
    virtual ~STE() {}
    // 0 keeps the effect, -1 asks the owner to delete it.
    virtual int Update() { return 0; }
    virtual void Render() {}
};

#pragma GCC diagnostic pop

} // namespace ZRM

namespace QOR {

struct QORCOLORRGBA {
    float r, g, b, a;

    QORCOLORRGBA() : r(0), g(0), b(0), a(0) {}
    QORCOLORRGBA(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    explicit QORCOLORRGBA(uint32_t c);

    // Packs to 0xAARRGGBB; the only place where components are clamped.
    operator uint32_t() const;

    bool ThisIsColor() const { return r > 0 || g > 0 || b > 0; }

    QORCOLORRGBA operator+(const QORCOLORRGBA& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    QORCOLORRGBA operator-(const QORCOLORRGBA& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    QORCOLORRGBA operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

} // namespace QOR
