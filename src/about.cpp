#include "about.h"

TAboutBox *AboutBox = nullptr;
