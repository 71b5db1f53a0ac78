// Rows of strings.xml: every text the player reads, UTF-8, with Russian defaults, in the order
// of the default file. Rows marked as formats are printf formats whose arguments the showing
// screen passes; every other text is drawn verbatim.
#include "GAME/settings/settings_rows.h"

namespace GAME {

namespace {

// A text the reader takes that the default file does not hold.
SettingRow ExtraText(const char* element, const char* global, char** target, unsigned flags)
{
    return SettingRow{nullptr, element, "var", global, SettingKind::Text, target, "", 0.0, flags};
}

SettingRow ExtraInt(const char* element, const char* attribute, const char* global, int* target)
{
    return SettingRow{nullptr, element, attribute, global, SettingKind::Int, target, nullptr, 0.0, 0};
}

} // namespace

const std::vector<SettingRow>& StringRows()
{
    static const std::vector<SettingRow> rows = {
        SET_FORMAT(nullptr, "main_header", chTEXT_MAIN_HEADER, "Добро пожаловать, %s !"),
        SET_TEXT(nullptr, "settings_header", chTEXT_SETTINGS_GAME_HEADER, "Настройки"),
        SET_TEXT(nullptr, "game_music", chTEXT_SETTINGS_GAME_MUSIC, "Громкость музыки"),
        SET_TEXT(nullptr, "game_sound", chTEXT_SETTINGS_GAME_SOUND, "Громкость звука"),
        SET_TEXT(nullptr, "game_cursor", chTEXT_SETTINGS_GAME_CURSOR, "Игровые курсоры"),
        ExtraText("game_fast_collector", "chTEXT_SETTINGS_GAME_FAST_COLLECTOR", &chTEXT_SETTINGS_GAME_FAST_COLLECTOR, 0),
        SET_TEXT(nullptr, "game_background", chTEXT_SETTINGS_GAME_BACKGROUND, "Цвет заднего фона"),
        SET_TEXT(nullptr, "score_board_header", chTEXT_SCORE_BOARD_HEADER, "Достижения"),
        SET_FORMAT(nullptr, "score_board_item_score", chTEXT_SCORE_BOARD_ITEM_SCORE, "Очки:\t\t\t%i"),
        SET_FORMAT(nullptr, "score_board_item_piece", chTEXT_SCORE_BOARD_ITEM_PIECE, "Частей:\t%i"),
        SET_FORMAT(nullptr, "score_board_item_time", chTEXT_SCORE_BOARD_ITEM_TIME, "Время:\t\t%0*i:%0*i"),
        SET_UNUSED(nullptr, "score_board_item_time_h", "Время:\t\t%0*i:%0*i:%0*i"),
        SET_TEXT(nullptr, "down_panelka_options", chTEXT_DWNPANELKA_OPTIONS, "Настройки"),
        SET_TEXT(nullptr, "down_panelka_score", chTEXT_DWNPANELKA_SCORS, "Достижения"),
        SET_TEXT(nullptr, "down_panelka_play", chTEXT_DWNPANELKA_PLAY, "Играть"),
        SET_TEXT(nullptr, "down_panelka_change", chTEXT_DWNPANELKA_CHANGE, "Изменить"),
        SET_TEXT(nullptr, "down_panelka_exit", chTEXT_DWNPANELKA_EXIT, "Выход"),
        SET_TEXT(nullptr, "down_panelka_top", chTEXT_DWNPANELKA_TOP, "Лучшие"),
        SET_TEXT(nullptr, "down_panelka_trofy", chTEXT_DWNPANELKA_TROFEI, "Трофеи"),
        SET_TEXT(nullptr, "lider_board_header", chTEXT_LIDER_BOARD_HEADER, "Лучшие"),
        SET_TEXT(nullptr, "default_player_name", chTEXT_DEFAULT_NAME, "Игрок"),
        SET_TEXT(nullptr, "trofey_board_header", chTEXT_TROFEI_BOARD_HEADER, "Трофеи"),
        SET_TEXT(nullptr, "player_selection_add", chTEXT_PLAYER_SELECTION_ADD, "Добавить"),
        SET_TEXT(nullptr, "player_selection_del", chTEXT_PLAYER_SELECTION_DEL, "Удалить"),
        SET_TEXT(nullptr, "new_player_header", chTEXT_NEW_PLAYER_HEADER, "Новый игрок"),
        SET_TEXT(nullptr, "new_player_please", chTEXT_NEW_PLAYER_PLEASE, "Пожалуйста, введите ваше имя"),
        SET_TEXT(nullptr, "dialog_win_header_1", chTEXT_DIALOG_WIN_HEADER_1, "Поздравляем!"),
        SET_UNUSED(nullptr, "dialog_win_header_2", "Вы собрали пазл"),
        SET_UNUSED(nullptr, "dialog_win_replay", "Собрать снова"),
        SET_UNUSED(nullptr, "dialog_win_close", "Завершить"),
        SET_TEXT(nullptr, "dialog_win_score", chTEXT_DIALOG_WIN_SCORE, "Очки"),
        SET_TEXT(nullptr, "dialog_win_time", chTEXT_DIALOG_WIN_TIME, "Время"),
        SET_TEXT(nullptr, "dialog_win_yes", chTEXT_DIALOG_WIN_YES, "Да"),
        SET_TEXT(nullptr, "dialog_win_no", chTEXT_DIALOG_WIN_NO, "Нет"),
        SET_TEXT(nullptr, "dialog_win_rot", chTEXT_DIALOG_WIN_ROTATION, "Поворот"),
        SET_TEXT(nullptr, "dialog_win_count_piece", chTEXT_DIALOG_WIN_AMOUNT, "Пазлы"),
        SET_TEXT(nullptr, "dialog_select_resolution_header", chTEXT_DIALOG_SELECT_RESOLUTION_HEADER, "Выбор разрешения"),
        SET_TEXT(nullptr, "dialog_select_resolution_FS", chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN, "На весь экран"),
        SET_TEXT(nullptr, "dialog_select_resolution_xga", chTEXT_DIALOG_SELECT_RESOLUTION_XGA, "1024x768"),
        SET_TEXT(nullptr, "dialog_select_resolution_mac_air", chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR, "1440x900"),
        SET_TEXT(nullptr, "dialog_select_resolution_fullHD", chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD, "1920x1080"),
        SET_TEXT(nullptr, "dialog_select_resolution_system", chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM, "\n(системное)"),
        SET_TEXT(nullptr, "dialog_apply_resolution", chTEXT_DIALOG_APPLY_RESOLUTION, "Подтвердите смену разрешения"),
        SET_TEXT(nullptr, "settings_menu_header", chTEXT_SETTINGS_MENU_HEADER, "Настройки"),
        SET_TEXT(nullptr, "settings_menu_resolution", chTEXT_SETTINGS_MENU_RESOLUTION, "Разрешение"),
        SET_TEXT(nullptr, "settings_menu_autor", chTEXT_SETTINGS_MENU_AUTOR, "Авторы"),
        SET_FORMAT(nullptr, "change_screen_count", chTEXT_IMG_CHANGE_SCREEN_COUNT, "Количество кусочков %i"),
        SET_FORMAT(nullptr, "change_screen_distort", chTEXT_IMG_CHANGE_SCREEN_DISTORT, "Искажение %i"),
        SET_TEXT(nullptr, "play_panel_exit", chTEXT_PLAY_PANEL_EXIT, "Выход"),
        SET_TEXT(nullptr, "play_panel_border", chTEXT_PLAY_PANEL_BORDER, "Граница"),
        SET_TEXT(nullptr, "play_panel_iso", chTEXT_PLAY_PANEL_ISO, "Образ"),
        SET_TEXT(nullptr, "play_panel_help", chTEXT_PLAY_PANEL_HELP, "Подсказка"),
        SET_TEXT(nullptr, "play_panel_fly", chTEXT_PLAY_PANEL_FLY, "Картинка"),
        SET_TEXT(nullptr, "play_panel_sort", chTEXT_PLAY_PANEL_SORT, "Сортировка"),
        SET_TEXT(nullptr, "play_panel_mag", chTEXT_PLAY_PANEL_MAG, "Лупа"),
        SET_TEXT(nullptr, "play_panel_settings", chTEXT_PLAY_PANEL_SETTINGS, "Настройки"),
        SET_TEXT(nullptr, "authors_header", chTEXT_AUTHORS_HEADER, "Авторы"),
        SET_TEXT(nullptr, "authors_company_1", chTEXT_AUTHORS_COMPANY_1, "Vorkel games"),
        SET_TEXT(nullptr, "authors_company_2", chTEXT_AUTHORS_COMPANY_2, "Mennira"),
        SET_TEXT(nullptr, "authors_artist", chTEXT_AUTHORS_ARTIST, "Художник"),
        SET_TEXT(nullptr, "authors_artist_name", chTEXT_AUTHORS_ARTIST_NAME, "Вера Листопадова"),
        SET_TEXT(nullptr, "authors_programmers", chTEXT_AUTHORS_PROGRAMMER, "Программисты"),
        SET_TEXT(nullptr, "authors_programmers_name", chTEXT_AUTHORS_PROGRAMMER_NAME,
                 "Олег Ветродуев\n\nМарк Полозкин\n\nИлья Зимородов"),
        SET_TEXT(nullptr, "authors_manager", chTEXT_AUTHORS_MANAGER, "Менеджер"),
        SET_TEXT(nullptr, "authors_manager_name", chTEXT_AUTHORS_MANAGER_NAME, "Нина Облачкина"),
        SET_TEXT(nullptr, "exit_game", chTEXT_EXIT_GAME, "Выйти?"),
        SET_TEXT(nullptr, "save_puzzle", chTEXT_SAVE_PUZZLE, "Сохранить пазл?"),
        SET_TEXT(nullptr, "profile_manager_header", chTEXT_PROFILE_MANAGER_HEADER, "Игроки:"),
        SET_UNUSED(nullptr, "frame_hint_count_rotate", "Частей:\t\t\t\t%i\nВращение:\t"),
        SET_UNUSED(nullptr, "frame_compleat", "\nСобрано:\t\t\t%i%%"),
        SET_TEXT(nullptr, "trofey_collector", chTEXT_TROFEI_COLLECTOR,
                 "Собиратель - можно получить за сбор \n10, 100, 1.000, 10.000, 1.000.000 частей"),
        SET_TEXT(nullptr, "trofey_jigsow_master", chTEXT_TROFEI_JIGSAW_MASTER,
                 "Мастер DodIvi - можно получить за \n10.000, 100.000 и 1.000.000 - очков"),
        SET_TEXT(nullptr, "trofey_endurence", chTEXT_TROFEI_ENDURANCE,
                 "Терпеливость - можно получить за сбор \nпазла из 10, 100, 500 и 1.000 частей"),
        SET_TEXT(nullptr, "trofey_meditation", chTEXT_TROFEI_MEDITATION,
                 "Медитация - можно получить за \n1, 5, 10 и 50 часов игры"),
        SET_TEXT(nullptr, "trofey_inconstancy", chTEXT_TROFEI_BICH,
                 "Непостоянность - можно получить за сбор \n1, 5, 10 и 20 раных картнок"),
        SET_TEXT(nullptr, "trofey_sage", chTEXT_TROFEI_SAGE,
                 "Мудрец - можно получить за безошибочное соединение \n5, 10, 15, 30, 50 и 100 частей подряд"),
        SET_TEXT(nullptr, "trofey_lord", chTEXT_TROFEI_OVERLORD,
                 "Повелитель DodIvi - можно получить за сбор пазла \nминимум из 200 частей не пользуяюсь никакими\n"
                 "подсказками, сортировками или карманом"),
        SET_TEXT(nullptr, "trofey_collector_header", chTEXT_TROFEI_COLLECTOR_HEADER, "Собиратель"),
        SET_TEXT(nullptr, "trofey_jigsow_master_header", chTEXT_TROFEI_JIGSAW_MASTER_HEADER, "Мастер DodIvi"),
        SET_TEXT(nullptr, "trofey_endurence_header", chTEXT_TROFEI_ENDURANCE_HEADER, "Терпеливость"),
        SET_TEXT(nullptr, "trofey_meditation_header", chTEXT_TROFEI_MEDITATION_HEADER, "Медитация"),
        SET_TEXT(nullptr, "trofey_inconstancy_header", chTEXT_TROFEI_BICH_HEADER, "Непостоянность"),
        SET_TEXT(nullptr, "trofey_sage_header", chTEXT_TROFEI_SAGE_HEADER, "Мудрец"),
        SET_TEXT(nullptr, "trofey_lord_header", chTEXT_TROFEI_OVERLORD_HEADER, "Повелитель DodIvi"),
        SET_FORMAT(nullptr, "score_up", chTEXT_PUZZLE_SCORE_UP, "счёт: %i"),
        SET_TEXT(nullptr, "faq_header", chTEXT_FAQ_HEADER, "Подсказка"),
        SET_TEXT(nullptr, "faq_about_mouse_rotation", chTEXT_FAQ_MOUSE_ROTATION,
                 "Для поворота элемента\nиспользуйте правую\nкнопку мыши."),
        SET_TEXT(nullptr, "faq_about_mouse_no_rot", chTEXT_FAQ_MOUSE,
                 "Чтобы переместить элемент,\nщелкните на нем левой кнопкой\nмыши, затем перенесите его \n"
                 "в нужное место."),
        SET_TEXT(nullptr, "faq_about_pocket", chTEXT_FAQ_POCKET,
                 "В верхнем левом углу экрана \nнаходится карман, в который\nможно складывать элементы, для\n"
                 "освобождения места на игровой\nобласти при сборе пазла."),
        SET_TEXT(nullptr, "book_category_0", chTEXT_BOOK_0, "Пазлы 1"),
        SET_TEXT(nullptr, "book_category_1", chTEXT_BOOK_1, "Пазлы 2"),
        SET_TEXT(nullptr, "book_category_2", chTEXT_BOOK_2, "Пазлы 3"),
        SET_TEXT(nullptr, "book_category_3", chTEXT_BOOK_3, "Пазлы 4"),
        SET_UNUSED(nullptr, "book_category_4", "Пазлы 5"),
        SET_TEXT(nullptr, "book_category_save", chTEXT_BOOK_SAVE, "Сохранения"),
        SET_TEXT(nullptr, "other_resolution", chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES,
                 "Этот пазл собирался с другим разрешением\nвозможно текущие размеры экрана не \n"
                 "соответствуют настройкам картинки.\nПродолжить?"),
        SET_TEXT(nullptr, "change_player", chTEXT_CHANGE_PLAYER, "Выбор игрока"),

        // Written for the edition tools; the game never reads them from this file.
        SET_UNUSED(nullptr, "fs1", "DATA/logo1r.png"),
        SET_UNUSED(nullptr, "fs2", "DATA/logo2r.png"),

        // Optional lines that an edition may add; drawn verbatim, never as formats.
        ExtraText("copyright1", "chTEXT_COPYRIGHT1", &chTEXT_COPYRIGHT1, kSettingOptional),
        ExtraInt("copyright1", "x", "COPYRIGHT_POS_X", &COPYRIGHT_POS_X),
        ExtraInt("copyright1", "y", "COPYRIGHT_POS_Y", &COPYRIGHT_POS_Y),
        ExtraText("copyright_title", "chTEXT_COPYRIGHT2", &chTEXT_COPYRIGHT2, kSettingOptional),
        ExtraInt("copyright_title", "x", "COPYRIGHT_TITLE_POS_X", &COPYRIGHT_TITLE_POS_X),
        ExtraInt("copyright_title", "y", "COPYRIGHT_TITLE_POS_Y", &COPYRIGHT_TITLE_POS_Y),
    };
    return rows;
}

} // namespace GAME
