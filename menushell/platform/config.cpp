// TOVI Theme Studio
// The transition effects and character sets the settings offer.
#include "platform/config.h"

const SEffect effectList[] = {
    {"none", "None", EFFECT_NONE},
    {"blink", "Blink", EFFECT_BLINK},
    {"overlap", "Overlap", EFFECT_OVERLAP},
    {"wipe", "Wipe", EFFECT_WIPE},
    {"blind", "Blind", EFFECT_BLIND},
    {"scroll", "Scroll", EFFECT_SCROLL},
    {nullptr, nullptr, 0},
};

const SCharset charsetList[] = {
    {"EUC-KR/UHC", "UHC//IGNORE"},
    {"ISO-8859-1", "ISO-8859-1//IGNORE"},
    {"ISO-8859-2", "ISO-8859-2//IGNORE"},
    {"ISO-8859-3", "ISO-8859-3//IGNORE"},
    {"ISO-8859-4", "ISO-8859-4//IGNORE"},
    {"ISO-8859-5", "ISO-8859-5//IGNORE"},
    {"ISO-8859-7", "ISO-8859-7//IGNORE"},
    {"ISO-8859-9", "ISO-8859-9//IGNORE"},
    {"ISO-8859-10", "ISO-8859-10//IGNORE"},
    {"ISO-8859-13", "ISO-8859-13//IGNORE"},
    {"ISO-8859-14", "ISO-8859-14//IGNORE"},
    {"ISO-8859-15", "ISO-8859-15//IGNORE"},
    {"ISO-8859-16", "ISO-8859-16//IGNORE"},
    {"ASCII", "ASCII//IGNORE"},
    {"UTF-8", "UTF-8//IGNORE"},
    {"EUC-JP", "EUC-JP//IGNORE"},
    {"Shift-JIS", "SJIS//IGNORE"},
    {"GB2312", "GB2312//IGNORE"},
    {"BIG5", "BIG5//IGNORE"},
    {nullptr, nullptr},
};
