// Rows of config.xml: product and company names, colours, limits, the picture-book layout
// and the trophy thresholds. Read by element name; floats are written in the "%g" form.
#include "GAME/settings/settings_rows.h"

namespace GAME {

const std::vector<SettingRow>& ConfigRows()
{
    static const std::vector<SettingRow> rows = {
        // Read but not in the default file: both stay empty unless an edition adds them.
        SettingRow{nullptr, "product", "var", "chTEXT_PRODUCT_NAME", SettingKind::Text, &chTEXT_PRODUCT_NAME, "", 0.0, 0},
        SettingRow{nullptr, "company", "var", "chTEXT_COMPANY_NAME", SettingKind::Text, &chTEXT_COMPANY_NAME, "", 0.0, 0},

        SET_INT(nullptr, "white_splain_extra", C_WHITE_SPLAIN_EXTRA, 70),
        SET_INT(nullptr, "font_main_color", C_FONT_MAIN_COLOR, -13744777),
        SET_UNUSED_NUMBER(nullptr, "button_hint_color_border", Int, -13312),
        SET_UNUSED_NUMBER(nullptr, "button_hint_color_back", Int, -1996488705),
        SET_INT(nullptr, "black_transluvent", BLACK_TRANSLUVENT, -1728053232),
        SET_FLOAT(nullptr, "button_sokand_cancel_identy", BUTTONSOKANDCANCELINDENTY, 0.45),
        SET_INT(nullptr, "max_save", C_MAX_SAVES, 150),
        SET_UNUSED_NUMBER(nullptr, "delete_saves", Int, 0),
        SET_FLOAT(nullptr, "time_for_reset_video_mode", C_TIME_FOR_RESET_VIDEO_MODE, 15),
        SET_UNUSED_NUMBER(nullptr, "time_for_show_hint_frame_choise", Float, 0.3),
        SET_INT(nullptr, "color_background_0", C_COLOR_BACKGROUND_0, -10795),
        SET_INT(nullptr, "color_background_1", C_COLOR_BACKGROUND_1, -2818109),
        SET_INT(nullptr, "color_background_2", C_COLOR_BACKGROUND_2, -6968323),
        SET_INT(nullptr, "color_background_3", C_COLOR_BACKGROUND_3, -1),

        SET_FLOAT("book", "max_frame_rotation", C_BOOKMAXFRAMEROTATION, 0),
        SET_INT("book", "offset_from_page", offsetfrompage, 65),
        SET_FLOAT("book", "size_of_frames_in_percent", SIZEOFFRAMESINBOOKPSNT, 0.6),
        SET_INT("book", "count_pixel_for_frame", COUNTPIXELFORFRAMEONBOOK, 20),
        SET_INT("book", "count_pixel_for_frames_offset", C_COUNTPIXELFORFRAMESOFFSET, -20),
        SET_FLOAT("book", "frames_extra_boundbox", C_FRAMES_EXTRA_BOUNDBOX, 1.3),
        SET_FLOAT("book", "opt_size_ULX", BOOKOPTSIZEULX, 0.1),
        SET_FLOAT("book", "opt_size_ULY", BOOKOPTSIZEULY, 0.15),
        SET_FLOAT("book", "opt_size_DRX", BOOKOPTSIZEDRX, 0.9),
        SET_FLOAT("book", "opt_size_DRY", BOOKOPTSIZEDRY, 0.85),

        SET_INT("trofy", "collector_1", COLLECTOR_1, 10),
        SET_INT("trofy", "collector_2", COLLECTOR_2, 100),
        SET_INT("trofy", "collector_3", COLLECTOR_3, 1000),
        SET_INT("trofy", "collector_4", COLLECTOR_4, 10000),
        SET_INT("trofy", "collector_5", COLLECTOR_5, 1000000),
        SET_INT("trofy", "jigsaw_master_1", JIGSAW_MASTER_1, 10000),
        SET_INT("trofy", "jigsaw_master_2", JIGSAW_MASTER_2, 100000),
        SET_INT("trofy", "jigsaw_master_3", JIGSAW_MASTER_3, 1000000),
        SET_INT("trofy", "endurence_1", ENDURANCE_1, 10),
        SET_INT("trofy", "endurence_2", ENDURANCE_2, 100),
        SET_INT("trofy", "endurence_3", ENDURANCE_3, 500),
        SET_INT("trofy", "endurence_4", ENDURANCE_4, 1000),
        SET_INT("trofy", "meditation_1", MEDITATION_1, 3600),
        SET_INT("trofy", "meditation_2", MEDITATION_2, 18000),
        SET_INT("trofy", "meditation_3", MEDITATION_3, 36000),
        SET_INT("trofy", "meditation_4", MEDITATION_4, 180000),
        SET_INT("trofy", "inconstancy_1", BICH_1, 1),
        SET_INT("trofy", "inconstancy_2", BICH_2, 5),
        SET_INT("trofy", "inconstancy_3", BICH_3, 10),
        SET_INT("trofy", "inconstancy_4", BICH_4, 20),
        SET_INT("trofy", "sage_1", SAGE_1, 5),
        SET_INT("trofy", "sage_2", SAGE_2, 10),
        SET_INT("trofy", "sage_3", SAGE_3, 15),
        SET_INT("trofy", "sage_4", SAGE_4, 30),
        SET_INT("trofy", "sage_5", SAGE_5, 50),
        SET_INT("trofy", "sage_6", SAGE_6, 100),
    };
    return rows;
}

} // namespace GAME
