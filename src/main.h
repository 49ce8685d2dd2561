// The main window and the game: its state, its display cells and every handler.
#pragma once

#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/sysutils.h"

// The game state, one of each for the whole run, zero-filled at start.
extern int guessDigits[7];
extern int answerDigits[7];
extern int digitPool[10];
extern bool playing;
extern int inputPos;
extern int tryNo;
extern int hitCount;
extern int blowCount;
extern int digitCount;
extern String guessTexts[7];
extern String answerTexts[7];

class TForm1 : public TForm {
    Q_OBJECT
    Q_CLASSINFO("WindowDescription", ":/src/main.ui")
    // Filled by name from the window description.
    Q_PROPERTY(TButton *btn1 MEMBER btn1)
    Q_PROPERTY(TButton *btn2 MEMBER btn2)
    Q_PROPERTY(TButton *btn3 MEMBER btn3)
    Q_PROPERTY(TButton *btn4 MEMBER btn4)
    Q_PROPERTY(TButton *btn5 MEMBER btn5)
    Q_PROPERTY(TButton *btn6 MEMBER btn6)
    Q_PROPERTY(TButton *btn7 MEMBER btn7)
    Q_PROPERTY(TButton *btn8 MEMBER btn8)
    Q_PROPERTY(TButton *btn9 MEMBER btn9)
    Q_PROPERTY(TButton *btn0 MEMBER btn0)
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)
    Q_PROPERTY(TLabel *Label2 MEMBER Label2)
    Q_PROPERTY(TLabel *Label3 MEMBER Label3)
    Q_PROPERTY(TPanel *pnlHit MEMBER pnlHit)
    Q_PROPERTY(TPanel *pnlBlow MEMBER pnlBlow)
    Q_PROPERTY(TPanel *Panel3 MEMBER Panel3)
    Q_PROPERTY(TButton *btnModoru MEMBER btnModoru)
    Q_PROPERTY(TButton *btnKosan MEMBER btnKosan)
    Q_PROPERTY(TLabel *lblKekka MEMBER lblKekka)
    Q_PROPERTY(TButton *btnStart MEMBER btnStart)
    Q_PROPERTY(TBitBtn *BitBtn1 MEMBER BitBtn1)
    Q_PROPERTY(TButton *btnGO MEMBER btnGO)
    Q_PROPERTY(TPanel *Panel4 MEMBER Panel4)
    Q_PROPERTY(TLabel *lblData1 MEMBER lblData1)
    Q_PROPERTY(TLabel *lblData2 MEMBER lblData2)
    Q_PROPERTY(TLabel *lblData3 MEMBER lblData3)
    Q_PROPERTY(TLabel *lblData4 MEMBER lblData4)
    Q_PROPERTY(TLabel *lblData5 MEMBER lblData5)
    Q_PROPERTY(TLabel *lblData6 MEMBER lblData6)
    Q_PROPERTY(TLabel *lblData7 MEMBER lblData7)
    Q_PROPERTY(TLabel *lblData8 MEMBER lblData8)
    Q_PROPERTY(TLabel *lblData9 MEMBER lblData9)
    Q_PROPERTY(TLabel *lblData10 MEMBER lblData10)
    Q_PROPERTY(TLabel *lblCount MEMBER lblCount)
    Q_PROPERTY(TMainMenu *MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(QMenu *Help1 MEMBER Help1)
    Q_PROPERTY(TMenuItem *About1 MEMBER About1)
    Q_PROPERTY(TPanel *pnl1 MEMBER pnl1)
    Q_PROPERTY(TPanel *pnl2 MEMBER pnl2)
    Q_PROPERTY(TPanel *pnl3 MEMBER pnl3)
    Q_PROPERTY(TPanel *pnl4 MEMBER pnl4)
    Q_PROPERTY(TPanel *pnl5 MEMBER pnl5)
    Q_PROPERTY(TPanel *pnl6 MEMBER pnl6)
    Q_PROPERTY(TPanel *pnl7 MEMBER pnl7)
    Q_PROPERTY(QMenu *File1 MEMBER File1)
    Q_PROPERTY(TMenuItem *Exit1 MEMBER Exit1)
    Q_PROPERTY(QMenu *N1 MEMBER N1)
    Q_PROPERTY(TMenuItem *L4 MEMBER L4)
    Q_PROPERTY(TMenuItem *L5 MEMBER L5)
    Q_PROPERTY(TMenuItem *L6 MEMBER L6)
    Q_PROPERTY(TMenuItem *L7 MEMBER L7)
    Q_PROPERTY(TLabel *lblLevel MEMBER lblLevel)

  public:
    TButton *btn1 = nullptr, *btn2 = nullptr, *btn3 = nullptr, *btn4 = nullptr, *btn5 = nullptr,
            *btn6 = nullptr, *btn7 = nullptr, *btn8 = nullptr, *btn9 = nullptr, *btn0 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TPanel *pnlHit = nullptr, *pnlBlow = nullptr, *Panel3 = nullptr;
    TButton *btnModoru = nullptr, *btnKosan = nullptr;
    TLabel *lblKekka = nullptr;
    TButton *btnStart = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TButton *btnGO = nullptr;
    TPanel *Panel4 = nullptr;
    TLabel *lblData1 = nullptr, *lblData2 = nullptr, *lblData3 = nullptr, *lblData4 = nullptr,
           *lblData5 = nullptr, *lblData6 = nullptr, *lblData7 = nullptr, *lblData8 = nullptr,
           *lblData9 = nullptr, *lblData10 = nullptr, *lblCount = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    QMenu *Help1 = nullptr;
    TMenuItem *About1 = nullptr;
    TPanel *pnl1 = nullptr, *pnl2 = nullptr, *pnl3 = nullptr, *pnl4 = nullptr, *pnl5 = nullptr,
           *pnl6 = nullptr, *pnl7 = nullptr;
    QMenu *File1 = nullptr;
    TMenuItem *Exit1 = nullptr;
    QMenu *N1 = nullptr;
    TMenuItem *L4 = nullptr, *L5 = nullptr, *L6 = nullptr, *L7 = nullptr;
    TLabel *lblLevel = nullptr;

    using TForm::TForm;

  public slots:
    void btnStartClick(TObject *Sender);
    void btn1Click(TObject *Sender);
    void btnGOClick(TObject *Sender);
    void btn2Click(TObject *Sender);
    void btn3Click(TObject *Sender);
    void btn4Click(TObject *Sender);
    void btn5Click(TObject *Sender);
    void btn6Click(TObject *Sender);
    void btn7Click(TObject *Sender);
    void btn8Click(TObject *Sender);
    void btn9Click(TObject *Sender);
    void btn0Click(TObject *Sender);
    void btnModoruClick(TObject *Sender);
    void btnKosanClick(TObject *Sender);
    void About1Click(TObject *Sender);
    void Exit1Click(TObject *Sender);
    void L4Click(TObject *Sender);
    void L5Click(TObject *Sender);
    void L6Click(TObject *Sender);
    void L7Click(TObject *Sender);
    void FormCreate(TObject *Sender);

  private:
    void selectLevel_(int level);
    void enterDigit_(int digit);
    TPanel *guessPanel_(int position) const;
    TLabel *historyRow_(int row) const;
};

extern TForm1 *Form1;
