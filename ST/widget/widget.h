// The widget toolkit in one include: buttons, sliders, the name field and dialog, the list
// box and the nine-part frame.
#pragma once

#include "ST/widget/button.h"
#include "ST/widget/listbox.h"
#include "ST/widget/slider.h"
#include "ST/widget/textbox.h"
#include "ST/widget/tile_map9.h"
