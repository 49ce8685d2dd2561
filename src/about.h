// The About box: the game's title, version, maker and licence.
#pragma once

#include "vcl/controls.h"
#include "vcl/forms.h"

class TAboutBox : public TForm {
    Q_OBJECT
    Q_CLASSINFO("WindowDescription", ":/src/about.ui")
    // Filled by name from the window description.
    Q_PROPERTY(TPanel *Panel1 MEMBER Panel1)
    Q_PROPERTY(TImage *ProgramIcon MEMBER ProgramIcon)
    Q_PROPERTY(TLabel *Version MEMBER Version)
    Q_PROPERTY(TLabel *Copyright MEMBER Copyright)
    Q_PROPERTY(TLabel *Comments MEMBER Comments)
    Q_PROPERTY(TButton *OKButton MEMBER OKButton)

  public:
    TPanel *Panel1 = nullptr;
    TImage *ProgramIcon = nullptr;
    TLabel *Version = nullptr;
    TLabel *Copyright = nullptr;
    TLabel *Comments = nullptr;
    TButton *OKButton = nullptr;

    using TForm::TForm;
};

extern TAboutBox *AboutBox;
