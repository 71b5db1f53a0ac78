// The OpenGL device's shader programs: one small shader in variants chosen by #define lines,
// compiled for the context's GLSL version, and the filter and blend state they draw with.
#include "ST/platform/gl_local.h"

#include <cstdio>
#include <string>

namespace platform::gl {

namespace {

// Shader variants, chosen by #define lines: MULTI (several textures, picked per vertex),
// ADD (colour = texture + diffuse), POINT (texture coordinates from the point sprite), CLAMP
// (transparent outside the window of an atlas cell, given per vertex).
// NOTE: the plain variant stays a bare texture-times-colour shader with no flat input:
// software GL then fills screen-aligned quads on its much faster span path.
char const* const kVertexShader = R"(
uniform mat4 uMvp;
uniform vec2 uHalfPixel;
uniform float uFlip;
uniform float uPointSize;
in vec3 aPos;
in vec4 aColor;
in vec2 aUv;
in int aSlot;
#if CLAMP
in vec4 aClamp;
flat out vec4 vClamp;
#endif
out vec4 vColor;
out vec2 vUv;
// The same on every corner of a quad, so it interpolates to itself: a flat input would keep
// software GL from filling the quad as a rectangle.
out float vSlot;
void main()
{
    vec4 c = uMvp * vec4(aPos, 1.0);
    // Corners meant to share an edge or a depth can come out of the transform a rounding
    // error apart; on a grid of 1/256 pixel (the rasteriser's own) and with w to 16 bits they
    // meet again, and software GL fills a screen-aligned quad on its span path only when they
    // do.
    if (c.w > 0.0) {
        vec3 ndc = c.xyz / c.w;
        float e = exp2(floor(log2(c.w)) - 16.0);
        c.w = round(c.w / e) * e;
        vec2 grid = abs(uHalfPixel) * (2.0 / 256.0);
        c.xyz = vec3(round(ndc.xy / grid) * grid, ndc.z) * c.w;
    }
    // Pixel centres on integer coordinates, y down, Direct3D depth range.
    c.xy += uHalfPixel * c.w;
    c.y *= uFlip;
    c.z = 2.0 * c.z - c.w;
    gl_Position = c;
    gl_PointSize = uPointSize;
    vColor = aColor.zyxw;
    vUv = aUv;
    vSlot = float(aSlot);
#if CLAMP
    vClamp = aClamp;
#endif
}
)";

char const* const kFragmentShader = R"(
#if MULTI
uniform sampler2D uTex[TEXTURES];
in float vSlot;
#else
uniform sampler2D uTex[1];
#endif
#if CLAMP
flat in vec4 vClamp;
#endif
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;
vec4 Fetch(vec2 uv)
{
#if MULTI
    // Derivatives are taken outside the branch, where every pixel of a block runs.
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    // Sampler arrays take constant indices only, hence one case per slot.
    switch (int(vSlot + 0.5)) {
    CASES
    }
#elif POINT
    return texture(uTex[0], gl_PointCoord);
#elif CLAMP
    // Sampled where it is, as the plain program does (software GL filters computed coordinates
    // otherwise than interpolated ones); transparent near and past the window's edge, where
    // the filter could reach a neighbour's texels and a cell of its own has none with alpha.
    vec4 t = texture(uTex[0], uv);
    return all(greaterThanEqual(uv, vClamp.xy)) && all(lessThanEqual(uv, vClamp.zw)) ? t : vec4(0.0);
#else
    return texture(uTex[0], uv);
#endif
}
void main()
{
    vec4 t = Fetch(vUv);
#if ADD
    oColor = vec4(min(t.rgb + vColor.rgb, vec3(1.0)), t.a * vColor.a);
#else
    oColor = t * vColor;
#endif
}
)";


GLuint Compile(GLenum kind, char const* version, char const* defines, char const* body)
{
    GLuint s = glCreateShader(kind);
    char const* parts[] = {version, defines, body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool BuildProgram(Program& p, char const* version, int variant)
{
    std::string defines = "#define ADD " + std::to_string(variant & 1) + "\n#define MULTI " +
                          std::to_string((variant >> 1) & 1) + "\n#define POINT " + std::to_string((variant >> 2) & 1) +
                          "\n#define CLAMP " + std::to_string((variant >> 3) & 1) +
                          "\n#define TEXTURES " +
                          std::to_string(kMaxTextures) + "\n#define CASES";
    for (int i = 0; i < kMaxTextures; ++i) {
        defines += i + 1 < kMaxTextures ? " case " + std::to_string(i) + ":" : " default:";
        defines += " return textureGrad(uTex[" + std::to_string(i) + "], uv, dx, dy);";
    }
    defines += "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, version, defines.c_str(), kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, version, defines.c_str(), kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glBindAttribLocation(p.id, 0, "aPos");
    glBindAttribLocation(p.id, 1, "aColor");
    glBindAttribLocation(p.id, 2, "aUv");
    glBindAttribLocation(p.id, 3, "aSlot");
    glBindAttribLocation(p.id, 4, "aClamp");
    glBindFragDataLocation(p.id, 0, "oColor");
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    glUseProgram(p.id);
    p.uMvp = glGetUniformLocation(p.id, "uMvp");
    p.uHalfPixel = glGetUniformLocation(p.id, "uHalfPixel");
    p.uFlip = glGetUniformLocation(p.id, "uFlip");
    p.uPointSize = glGetUniformLocation(p.id, "uPointSize");
    GLint units[kMaxTextures];
    for (int i = 0; i < kMaxTextures; ++i) units[i] = i;
    glUniform1iv(glGetUniformLocation(p.id, "uTex"), (variant & 2) ? kMaxTextures : 1, units);
    return true;
}

} // namespace

bool BuildPrograms(char const* version)
{
    // NOTE: software GL keeps megabytes of compiled code for each program, and a game screen
    // uses few of the variants: the plain one is made now, to know that the version line
    // works, the others when first drawn with.
    g.glsl = version;
    return BuildProgram(g.programs[0], version, 0);
}

bool ProgramReady(int variant)
{
    Program& p = g.programs[variant];
    if (p.id || p.failed) return p.id != 0;
    if (!g.glsl || !BuildProgram(p, g.glsl, variant)) {
        if (p.id) glDeleteProgram(p.id);
        p = Program();
        p.failed = true;
        std::fprintf(stderr, "shader variant %d cannot be built: its drawing is left out\n", variant);
        return false;
    }
    return true;
}

void DeletePrograms()
{
    for (Program& p : g.programs) {
        if (p.id) glDeleteProgram(p.id);
        p = Program();
    }
}

void SetupSamplers()
{
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        GLfloat m = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m);
        g.maxAniso = m < 1 ? 1 : static_cast<int>(m);
    }
    g.haveSamplers = epoxy_gl_version() >= 33 || epoxy_has_gl_extension("GL_ARB_sampler_objects");
    if (!g.haveSamplers) return;
    glGenSamplers(6, g.samplers);
    for (int i = 0; i < 6; ++i) {
        GLuint s = g.samplers[i];
        const GLint wrap = i < 3 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
        GLint f = i % 3 == FILTER_POINT ? GL_NEAREST : GL_LINEAR;
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, f);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, f);
        if (i % 3 == FILTER_ANISOTROPIC && g.maxAniso > 1)
            glSamplerParameterf(s, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(g.maxAniso));
    }
}

void ApplyTextureFilter(int filter, GLenum target)
{
    GLint f = filter == FILTER_POINT ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, f);
}

void ApplyBlend(int mode)
{
    switch (mode) {
    case 1: case 4:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case 2: case 3: case 5:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    default:
        glDisable(GL_BLEND);
        break;
    }
}

} // namespace platform::gl
