// The GUI art of the game: the palette of the warm table-and-paper-book look, shared building
// blocks (window frames, round buttons, plaques, ribbons), the icon set, and the drawing
// function of every picture that the settings name. Each drawing function fills a canvas of
// the size its rule gives (see rules.cpp). Depends on paint.h (cairo).
#pragma once

#include "tools/assetgen/paint.h"

namespace assetgen {

// Palette.
inline const Rgb kWoodDark = Hex(0x5B3A21);
inline const Rgb kWoodMid = Hex(0x8A5A33);
inline const Rgb kWoodLight = Hex(0xB98352);
inline const Rgb kPaper = Hex(0xF8EDD3);
inline const Rgb kPaperShade = Hex(0xE6D2A6);
inline const Rgb kInk = Hex(0x2E4577);
inline const Rgb kGold = Hex(0xE2B045);
inline const Rgb kGoldLight = Hex(0xFFE9A8);
inline const Rgb kCream = Hex(0xFFF8E6);
inline const Rgb kRed = Hex(0xC4553F);
inline const Rgb kGreen = Hex(0x5F9E45);
inline const Rgb kBlue = Hex(0x4C7DB8);
inline const Rgb kTeal = Hex(0x3E9A92);
inline const Rgb kPlum = Hex(0x8D5A97);

// Building blocks.
// A paper card in a wooden frame with a soft shadow inside the picture's margin.
void WindowFrame(Canvas& c, int margin, int frame, double radius, uint32_t seed);
// A round button: wooden rim, face of the colour, glossy top; the icon callback draws in a
// box of side `s` centred on (cx, cy) with the source already set to the icon colour.
using IconFn = void (*)(cairo_t* cr, double cx, double cy, double s);
void RoundButton(cairo_t* cr, int w, int h, Rgb face, IconFn icon, double iconScale = 0.5);
// The four-frame strip of a round button with a greyed fourth frame.
void RoundButtonStrip(Canvas& c, Rgb face, IconFn icon, double iconScale);
// A light paper plaque with a wooden rim (buttons that carry a caption).
void Plaque(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed);
// A ribbon banner with folded tails: a light band of bandW x bandH centred on (cx, cy) for a
// dark title, edged and tailed in the colour.
void Ribbon(Canvas& c, Rgb colour, double cx, double cy, double bandW, double bandH);
// A rounded rectangle filled with paper of the canvas's size; the path stays for an outline.
void PaperCard(Canvas& c, double x, double y, double w, double h, double radius, uint32_t seed, Rgb base,
               double grain);
// A plank of wood with rounded ends and a bevel.
void Plank(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed);

// Icons: each fills (or strokes) in the current source colour.
void IconCheck(cairo_t* cr, double cx, double cy, double s);
void IconCross(cairo_t* cr, double cx, double cy, double s);
void IconPlus(cairo_t* cr, double cx, double cy, double s);
void IconMinus(cairo_t* cr, double cx, double cy, double s);
void IconArrowLeft(cairo_t* cr, double cx, double cy, double s);
void IconArrowRight(cairo_t* cr, double cx, double cy, double s);
void IconPlay(cairo_t* cr, double cx, double cy, double s);
void IconDoor(cairo_t* cr, double cx, double cy, double s);
void IconGear(cairo_t* cr, double cx, double cy, double s);
void IconCup(cairo_t* cr, double cx, double cy, double s);
void IconPodium(cairo_t* cr, double cx, double cy, double s);
void IconList(cairo_t* cr, double cx, double cy, double s);
void IconGrid(cairo_t* cr, double cx, double cy, double s);
void IconTrash(cairo_t* cr, double cx, double cy, double s);
void IconMagnifier(cairo_t* cr, double cx, double cy, double s);
void IconBulb(cairo_t* cr, double cx, double cy, double s);
void IconPicture(cairo_t* cr, double cx, double cy, double s);
void IconGhost(cairo_t* cr, double cx, double cy, double s);
void IconBorder(cairo_t* cr, double cx, double cy, double s);
void IconSort(cairo_t* cr, double cx, double cy, double s);
void IconPocket(cairo_t* cr, double cx, double cy, double s);
void IconReplay(cairo_t* cr, double cx, double cy, double s);
void IconRotate(cairo_t* cr, double cx, double cy, double s);
void IconPerson(cairo_t* cr, double cx, double cy, double s);
void IconNote(cairo_t* cr, double cx, double cy, double s);
void IconSpeaker(cairo_t* cr, double cx, double cy, double s);
void IconPiece(cairo_t* cr, double cx, double cy, double s);
void IconSquare(cairo_t* cr, double cx, double cy, double s);

// Drawing functions of the pictures, by group.
void DrawWindowStandard(Canvas& c);
void DrawWindowMini(Canvas& c);
void DrawBoardCloth(Canvas& c);
void DrawButtonOk(Canvas& c);
void DrawButtonCancel(Canvas& c);
void DrawButtonFlat(Canvas& c);
void DrawButtonPlus(Canvas& c);
void DrawButtonMinus(Canvas& c);
void DrawButtonReplay(Canvas& c);
void DrawSlider(Canvas& c);
void DrawCheckBox(Canvas& c);
void DrawCheckRotate(Canvas& c);
void DrawRibbonBlue(Canvas& c);
void DrawRibbonRed(Canvas& c);
void DrawRibbonGreen(Canvas& c);
void DrawLeaderRow(Canvas& c);
void DrawLeaderGlow(Canvas& c);
void DrawMagnifierDeco(Canvas& c);
// The player list's row: its highlight bar's height, which the list takes as its row height.
inline constexpr int kListRow = 70;
void DrawListBar(Canvas& c);
void DrawListBack(Canvas& c);
void DrawEditBox(Canvas& c);
void DrawViolin(Canvas& c);
void DrawGear(Canvas& c);
void DrawPiano(Canvas& c);
void DrawScoreDeco(Canvas& c);
void DrawMonitor(Canvas& c);
void DrawExitLogo(Canvas& c);
void DrawSaveLogo(Canvas& c);
void DrawRotationLabel(Canvas& c);
void DrawWinPlaque(Canvas& c);
void DrawRotYes(Canvas& c);
void DrawRotNo(Canvas& c);
void DrawAuthorPicture(Canvas& c);
void DrawFaqMouse(Canvas& c);
void DrawFaqMouseRight(Canvas& c);
void DrawFaqPocket(Canvas& c);

void DrawTable(Canvas& c);
void DrawBorder(Canvas& c);
void DrawTopPanel(Canvas& c);
void DrawPlayerPlate(Canvas& c);
void DrawBottomPanel(Canvas& c);
void DrawMenuTrophy(Canvas& c);
void DrawMenuTop(Canvas& c);
void DrawMenuScore(Canvas& c);
void DrawMenuPlay(Canvas& c);
void DrawMenuCut(Canvas& c);
void DrawMenuExit(Canvas& c);
void DrawMenuSettings(Canvas& c);
void DrawPencils(Canvas& c);
void DrawTeacup(Canvas& c);
void DrawWhitePlain(Canvas& c);
void DrawShadow(Canvas& c);
void DrawCursor(Canvas& c);
void DrawTab(Canvas& c);
void DrawPageNext(Canvas& c);
void DrawPagePrev(Canvas& c);
void DrawTrash(Canvas& c);
// The book: column 1..5, row 1..3.
void DrawBookPart(Canvas& c, int column, int row);

void DrawPlayPanel(Canvas& c);
void DrawToolExit(Canvas& c);
void DrawToolBorder(Canvas& c);
void DrawToolGhost(Canvas& c);
void DrawToolHint(Canvas& c);
void DrawToolPicture(Canvas& c);
void DrawToolSort(Canvas& c);
void DrawToolMagnifier(Canvas& c);
void DrawToolSettings(Canvas& c);
void DrawScorePanel(Canvas& c);
void DrawFlySize1(Canvas& c);
void DrawFlySize2(Canvas& c);
void DrawFlySize3(Canvas& c);
void DrawFlyClose(Canvas& c);
void DrawPocketButton(Canvas& c);
void DrawPocketCorner(Canvas& c);
void DrawPocketEdgeW(Canvas& c);
void DrawPocketEdgeH(Canvas& c);
void DrawPocketFill(Canvas& c);
void DrawSoftDot(Canvas& c);
void DrawStarSprite(Canvas& c);
void DrawSparkle(Canvas& c);
void DrawBonus(Canvas& c);

void DrawLoadingPicture(Canvas& c);
void DrawSpinner(Canvas& c);
void DrawSplashStudio(Canvas& c);
void DrawSplashBook(Canvas& c);

// Trophies: kind 0..6 (collector .. overlord), level 1..6.
void DrawTrophy(Canvas& c, int kind, int level);

} // namespace assetgen
