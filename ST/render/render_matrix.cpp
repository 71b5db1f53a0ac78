// Row-vector 4 x 4 matrices in the left-handed convention of the renderer's view maths.
#include <cmath>

#include "ST/render/render_local.h"

namespace QOR {

JMATRIX MatIdentity()
{
    JMATRIX r{};
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
    return r;
}

JMATRIX MatMultiply(const JMATRIX& a, const JMATRIX& b)
{
    JMATRIX r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    return r;
}

JMATRIX MatRotationYawPitchRoll(float yaw, float pitch, float roll)
{
    // Roll about z, then pitch about x, then yaw about y.
    float cy = std::cos(yaw), sy = std::sin(yaw);
    float cp = std::cos(pitch), sp = std::sin(pitch);
    float cr = std::cos(roll), sr = std::sin(roll);
    JMATRIX z = MatIdentity(), x = MatIdentity(), y = MatIdentity();
    z.m[0][0] = cr; z.m[0][1] = sr; z.m[1][0] = -sr; z.m[1][1] = cr;
    x.m[1][1] = cp; x.m[1][2] = sp; x.m[2][1] = -sp; x.m[2][2] = cp;
    y.m[0][0] = cy; y.m[0][2] = -sy; y.m[2][0] = sy; y.m[2][2] = cy;
    return MatMultiply(MatMultiply(z, x), y);
}

static JVECTOR3 Normalize(JVECTOR3 v)
{
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? JVECTOR3{v.x / l, v.y / l, v.z / l} : v;
}

static JVECTOR3 Cross(JVECTOR3 a, JVECTOR3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

static float Dot(JVECTOR3 a, JVECTOR3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

JMATRIX MatLookAtLH(const JVECTOR3& eye, const JVECTOR3& at, const JVECTOR3& up)
{
    JVECTOR3 z = Normalize({at.x - eye.x, at.y - eye.y, at.z - eye.z});
    JVECTOR3 x = Normalize(Cross(up, z));
    JVECTOR3 y = Cross(z, x);
    JMATRIX r = MatIdentity();
    r.m[0][0] = x.x; r.m[0][1] = y.x; r.m[0][2] = z.x;
    r.m[1][0] = x.y; r.m[1][1] = y.y; r.m[1][2] = z.y;
    r.m[2][0] = x.z; r.m[2][1] = y.z; r.m[2][2] = z.z;
    r.m[3][0] = -Dot(x, eye); r.m[3][1] = -Dot(y, eye); r.m[3][2] = -Dot(z, eye);
    return r;
}

JMATRIX MatPerspectiveFovLH(float fovy, float aspect, float zn, float zf)
{
    float ys = 1.0f / std::tan(fovy / 2);
    JMATRIX r{};
    r.m[0][0] = ys / aspect;
    r.m[1][1] = ys;
    r.m[2][2] = zf / (zf - zn);
    r.m[2][3] = 1;
    r.m[3][2] = -zn * zf / (zf - zn);
    return r;
}

JMATRIX MatScaling(float sx, float sy, float sz)
{
    JMATRIX r = MatIdentity();
    r.m[0][0] = sx; r.m[1][1] = sy; r.m[2][2] = sz;
    return r;
}

JMATRIX MatTranslation(float x, float y, float z)
{
    JMATRIX r = MatIdentity();
    r.m[3][0] = x; r.m[3][1] = y; r.m[3][2] = z;
    return r;
}

bool TargetPixel(const platform::gl::Vertex& v, const float* m, int w, int h, float out[2])
{
    float c[4];
    for (int k = 0; k < 4; ++k) c[k] = v.x * m[k] + v.y * m[4 + k] + v.z * m[8 + k] + m[12 + k];
    if (!(c[3] > 0)) return false;
    out[0] = (c[0] / c[3] + 1) * 0.5f * static_cast<float>(w);
    out[1] = (1 - c[1] / c[3]) * 0.5f * static_cast<float>(h);
    return true;
}

} // namespace QOR
