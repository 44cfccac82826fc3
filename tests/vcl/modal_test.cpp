// The modal loop and the close protocol: Close and a button's ModalResult
// take effect only when the form's own loop looks again; OnCloseQuery can
// refuse; OnClose picks the action; a released form is freed once.
#include "vcl/testing/modal.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/controls/buttons.h"
#include "vcl/core/exception.h"
#include "vcl/forms/screen.h"
#include "vcl/testing/user_input.h"

namespace vcl {
namespace {

using testing::ModalScript;
using testing::UserClick;

class ModalTest : public VclTest {
 protected:
  // The form is both owner and parent of the button. With the default mrNone a click leaves the
  // form's ModalResult alone, so only the handler decides what happens.
  TButton* AddButton(TForm* form, const QString& name, TModalResult result = mrNone) {
    auto* button = new TButton(form);
    button->SetName(name);
    button->SetParent(form);
    button->SetModalResult(result);
    return button;
  }
};

TEST_F(ModalTest, CloseTakesEffectOnlyWhenTheFormsLoopRegainsControl) {
  TForm* form = NewForm();
  form->SetCaption("config");
  TButton* go = AddButton(form, "bbnGo");
  bool visibleAfterClose = false;
  TModalResult resultAfterClose = mrNone;
  // Close merely stores mrCancel while the form is modal. Hiding it here would pull the window
  // away under a handler that is still running.
  go->OnClick = [&](TObject*) {
    form->Close();
    visibleAfterClose = form->Visible();  // the handler goes on with the form open
    resultAfterClose = form->ModalResult();
  };
  ModalScript script;
  script.Then([&](TForm&) { UserClick(go); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(visibleAfterClose);
  EXPECT_EQ(resultAfterClose, mrCancel);
  EXPECT_FALSE(form->Visible());
}

TEST_F(ModalTest, AnOuterFormClosedInsideAnInnerLoopWaitsForItsOwnLoop) {
  TForm* outer = NewForm();
  outer->SetCaption("outer");
  TForm* inner = NewForm();
  inner->SetCaption("inner");
  bool outerVisibleWhenInnerEnded = false;
  // No modal result is expected to be -1, so a value left over from here would show that the inner
  // ShowModal did not return.
  int innerResult = -1;
  TButton* ask = AddButton(outer, "ask");
  ask->OnClick = [&](TObject*) {
    innerResult = inner->ShowModal();
    outerVisibleWhenInnerEnded = outer->Visible();
  };
  ModalScript script;
  // The first step does not return until the inner form closes, because the click on ask runs
  // inner->ShowModal. The second step therefore runs in the inner loop, where outer->Close only
  // records a result that the outer loop acts on later.
  script.Then([&](TForm&) { UserClick(ask); }).Then([&](TForm&) {
    outer->Close();  // a timer of the outer window, say, while the inner one is open
    inner->SetModalResult(mrOk);
  });
  EXPECT_EQ(outer->ShowModal(), mrCancel);
  EXPECT_EQ(innerResult, mrOk);
  EXPECT_TRUE(outerVisibleWhenInnerEnded);
}

TEST_F(ModalTest, ButtonModalResultIsSetBeforeItsClickHandlerRuns) {
  TForm* form = NewForm();
  TButton* ok = AddButton(form, "bbnOK", mrYes);
  TModalResult seen = mrNone;
  // The handler can already read the button's result, so the form must be given it before OnClick
  // is called.
  ok->OnClick = [&](TObject*) { seen = form->ModalResult(); };
  ModalScript script;
  script.Then([&](TForm&) { UserClick(ok); });
  EXPECT_EQ(form->ShowModal(), mrYes);
  EXPECT_EQ(seen, mrYes);
}

TEST_F(ModalTest, CloseQueryRefusalKeepsTheFormOpenAndRunsOnCloseOnlyWhenAllowed) {
  TForm* form = NewForm();
  int queries = 0;
  int closes = 0;
  // The first query gives 1 > 1, false, and refuses; the second gives 2 > 1 and allows.
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
  form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  ModalScript script;
  script.Then([&](TForm& f) {
    f.Close();
    // The query runs only when the loop looks again, so the checks wait for a later event. Right
    // after Close they would see mrCancel still pending. Capturing by reference works because the
    // form and the counters outlive ShowModal.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(f.Visible());
      EXPECT_EQ(f.ModalResult(), mrNone);
      EXPECT_EQ(closes, 0);
      f.Close();
    });
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(closes, 1);
}

TEST_F(ModalTest, OnCloseActionNoneKeepsTheFormOpen) {
  TForm* form = NewForm();
  int closes = 0;
  form->OnClose = [&](TObject*, TCloseAction& action) {
    // Only the first call refuses. The result has to be set a second time, and the second OnClose
    // leaves the action as it was given, which closes the form.
    if (++closes == 1) action = caNone;
  };
  ModalScript script;
  script.Then([&](TForm& f) {
    f.SetModalResult(mrOk);
    QTimer::singleShot(0, [&] { f.SetModalResult(mrOk); });
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(closes, 2);
}

TEST_F(ModalTest, TheCloseBoxActsAsClose) {
  TForm* form = NewForm();
  ModalScript script;
  // Closes the Qt widget directly, the way the window system does, and must end in the same
  // mrCancel as Close.
  script.Then([&](TForm& f) { f.Widget()->close(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(ModalTest, ReleasedFormIsFreedOnceAlsoWhenItsCreatorFreesItFirst) {
  // The login dialog sets caFree and its creator frees it as well.
  TForm* dialog = NewForm();
  dialog->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  ModalScript script;
  script.ThenResult(mrOk);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // caFree has only scheduled the release at this point. Freeing the form by hand must cancel
  // that, or the next round of messages would free it again.
  Free(dialog);
  Application->ProcessMessages();  // the pending release finds nothing to free
  EXPECT_TRUE(AllForms().empty());

  TForm* released = NewForm();
  released->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  script.ThenResult(mrOk);
  released->ShowModal();
  // The released form still exists after ShowModal returns, so its caller can read from it; it
  // goes away with the next ProcessMessages, after which the pointer must not be used.
  EXPECT_EQ(AllForms().size(), 1u);
  Application->ProcessMessages();
  EXPECT_TRUE(AllForms().empty());
}

TEST_F(ModalTest, ASecondShowModalOfAnOpenFormIsRefusedWithCancel) {
  TForm* message = NewForm();
  int second = -1;
  ModalScript script;
  script.Then([&](TForm& f) {
    // Called from inside the form's own loop. It must return at once with mrCancel, without a
    // nested loop and without disturbing the mrOk that follows.
    second = message->ShowModal();
    f.SetModalResult(mrOk);
  });
  EXPECT_EQ(message->ShowModal(), mrOk);
  EXPECT_EQ(second, mrCancel);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(ModalTest, ShowModalOfAVisibleFormRaises) {
  TForm* form = NewForm();
  form->Show();
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST_F(ModalTest, OnShowRunsBeforeTheLoopAndTheCursorIsDefaultInside) {
  TForm* form = NewForm();
  bool shown = false;
  form->OnShow = [&](TObject*) { shown = true; };
  Screen->SetCursor(crHourGlass);
  // Starts as crHourGlass, so the check for crDefault can pass only if the step ran and read the
  // cursor.
  TCursor inside = crHourGlass;
  ModalScript script;
  script.Then([&](TForm& f) {
    EXPECT_TRUE(shown);
    inside = Screen->Cursor();
    f.SetModalResult(mrOk);
  });
  form->ShowModal();
  EXPECT_EQ(inside, crDefault);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  // Screen is shared between tests, so the cursor is put back.
  Screen->SetCursor(crDefault);
}

TEST_F(ModalTest, HandlerExceptionIsShownByTheApplicationAndTheLoopGoesOn) {
  TForm* form = NewForm();
  TButton* bad = AddButton(form, "bad");
  bad->OnClick = [](TObject*) { throw Exception("Broken handler"); };
  QString shownText;
  ModalScript script;
  // The second step receives the message box, which runs its own loop above the form's. Both
  // results are set here: the box closes first, then the form's loop finds its own mrOk.
  script.Then([&](TForm&) { UserClick(bad); }).Then([&](TForm& box) {
    shownText = testing::MessageBoxText(box);
    box.SetModalResult(mrOk);
    form->SetModalResult(mrOk);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  // The box adds the full stop that the exception's text lacks.
  EXPECT_EQ(shownText, "Broken handler.");
}

TEST_F(ModalTest, ExceptionFromAPropertyChangeReachesTheCodeThatMadeIt) {
  TForm* form = NewForm();
  form->OnResize = [](TObject*) { throw Exception("resize failed"); };
  // OnResize runs inside SetClientWidth, so the exception passes through to the caller instead of
  // ending in a message box.
  EXPECT_THROW(form->SetClientWidth(500), Exception);
}

TEST_F(ModalTest, TerminateEndsEveryModalLoopWithCancel) {
  TForm* form = NewForm();
  ModalScript script;
  // No result is set on the form; the loop has to notice the termination by itself and report
  // mrCancel.
  script.Then([&](TForm&) { Application->Terminate(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(Application->Terminated());
  // Run returns at once once Terminate has been asked for.
  Application->Run();
}

TEST_F(ModalTest, FormsMadeByCreateFormRunOnCreateAndShowWhenStoredVisible) {
  struct StoredVisible : TForm {
    explicit StoredVisible(TComponent* owner) : TForm(owner) {
      // Set during construction, this is only a wish: CreateForm raises OnCreate first and shows
      // the form afterwards.
      SetVisible(true);  // as the description would set it
      OnCreate = [this](TObject*) { visibleInCreate = Visible(); };
      OnShow = [this](TObject*) { ++shows; };
    }
    // Starts as true, so false afterwards proves that OnCreate ran and found the form still
    // hidden.
    bool visibleInCreate = true;
    int shows = 0;
  };
  StoredVisible* reference = nullptr;
  StoredVisible* form = CreateForm<StoredVisible>(nullptr, &reference);
  EXPECT_EQ(reference, form);
  EXPECT_FALSE(form->visibleInCreate);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->shows, 1);
}

}  // namespace
}  // namespace vcl
