#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Device.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/StageTest.h"
#include "play/NodeNames.h"

namespace {

using engine::Key;
using engine::Rect;
using engine::TextLayout;

class TextWidgetsTest : public StageTest {
 protected:
  engine::Label& LabelOf(std::string_view size, std::string_view text, int fontSize = 26) {
    const std::string xml = "<Label style=\"strong\" wrap=\"true\" size=\"" + std::string(size) + "\" fontSize=\"" +
                            std::to_string(fontSize) + "\" text=\"" + std::string(text) + "\"/>";
    engine::Label& label = *Place(xml).GetComponent<engine::Label>();
    playthrough.Step();
    return label;
  }
  // The line that the letter at `byte` is drawn on, counted from 0.
  static int LineOf(const engine::Label& label, size_t byte, int fontSize = 26) {
    const float top = label.TextBox().max.y - label.CaretAt(byte).y;
    return static_cast<int>(top / (fontSize * TextLayout::kLineHeight * label.FitScale()) + 0.5f);
  }
};

// Only the blank above the first line and below the last may leave the rectangle, however many lines there are.
TEST_F(TextWidgetsTest, AWrappedLabelKeepsItsLettersInsideItsRectangle) {
  struct Case {
    const char* size;
    const char* text;
  };
  for (const auto& [size, text] : {Case{"116,86", "Smoke and Sizzle"},
                                   {"116,86", "From the Harbour"},
                                   {"150,60", "A very long name for a very small chip"},
                                   {"90,90", "烟火煎炸的小吃"}}) {
    const engine::Label& label = LabelOf(size, text);
    const Rect rect = label.GetRect().LocalRect();
    const Rect box = label.TextBox();
    const float leading = label.FontSize() * label.FitScale() * (TextLayout::kLineHeight - 1);
    EXPECT_LE(box.Width(), rect.Width() + 1) << text;
    EXPECT_LE(box.Height(), rect.Height() + leading + 1) << text;
    EXPECT_GE(box.min.y, rect.min.y - leading / 2 - 1) << text;
    EXPECT_LE(box.max.y, rect.max.y + leading / 2 + 1) << text;
  }
}

// A centred label that needs two lines splits them evenly, so a number never hangs alone on the last.
TEST_F(TextWidgetsTest, CentredLinesAreBalancedAndKeepTheirCount) {
  const std::string text = "Task reward from level 3";
  const engine::Label& label = LabelOf("270,62", text);
  ASSERT_EQ(LineOf(label, 0), 0);
  EXPECT_EQ(LineOf(label, text.size() - 1), 1);
  EXPECT_EQ(LineOf(label, text.find("level")), 1) << "the number is alone on its line";
  EXPECT_EQ(label.FitScale(), 1.0f) << "balancing may not shrink the text";

  // Balancing never breaks a word to even the lines out.
  for (const std::string chip : {"Teahouse Treats", "Garden Fresh"}) {
    const engine::Label& narrow = LabelOf("116,86", chip);
    EXPECT_EQ(LineOf(narrow, 0), LineOf(narrow, chip.find(' ') - 1)) << chip;
  }

  // Text that fits one line is left as it is.
  const engine::Label& single = LabelOf("400,62", "Slow Pots");
  EXPECT_EQ(LineOf(single, 5), 0);
}

class TextFieldTest : public TextWidgetsTest {
 protected:
  void SetUp() override {
    TextWidgetsTest::SetUp();
    engine::Device::SetClipboardHook([this](const std::string& text) { clipboard = text; });
    input = Place("<Rect><TextField width=\"600\"/></Rect>").GetComponentInChildren<engine::TextInput>();
    input->SetText("Little Bistro");
    engine::EventSystem::Focus(input);
    playthrough.Step();
  }
  void TearDown() override { engine::Device::SetClipboardHook({}); }

  void Press(Key key, bool shift = false, bool word = false) {
    engine::Input::PressKey(key, shift, word);
    playthrough.Step();
  }
  void Type(std::string_view text) {
    engine::Input::Type(text);
    playthrough.Step();
  }

  engine::Ref<engine::TextInput> input;
  std::string clipboard;
};

TEST_F(TextFieldTest, SelectAllThenTypingReplacesTheWholeName) {
  Press(Key::SelectAll);
  EXPECT_EQ(input->Selection(), "Little Bistro");
  const auto highlight = play::FindShown("selection");
  ASSERT_EQ(highlight.size(), 1u) << "the selection is not drawn";
  EXPECT_NEAR(highlight.front()->GetRect()->Size().x,
              input->GetNode().GetComponentInChildren<engine::Label>()->TextBox().Width(), 2)
      << "the highlight is not as wide as the name";
  Type("Chez Moi");
  EXPECT_EQ(input->Text(), "Chez Moi");
  EXPECT_EQ(input->Selection(), "");

  Press(Key::SelectAll);
  Press(Key::Backspace);
  EXPECT_EQ(input->Text(), "");
}

TEST_F(TextFieldTest, ShiftSelectsCopyAndCutUseTheClipboardAndCtrlGoesAWord) {
  Press(Key::Home, /*shift=*/true);
  EXPECT_EQ(input->Selection(), "Little Bistro");
  Press(Key::Right);  // drops the selection at its end
  Press(Key::Left, /*shift=*/true, /*word=*/true);
  EXPECT_EQ(input->Selection(), "Bistro");
  Press(Key::Copy);
  EXPECT_EQ(clipboard, "Bistro");
  EXPECT_EQ(input->Text(), "Little Bistro");
  Press(Key::Cut);
  EXPECT_EQ(clipboard, "Bistro");
  EXPECT_EQ(input->Text(), "Little ");

  Press(Key::Backspace, /*shift=*/false, /*word=*/true);
  EXPECT_EQ(input->Text(), "");
  Type("小馆 二号");
  Press(Key::Left, false, /*word=*/true);
  Press(Key::Delete, false, /*word=*/true);
  EXPECT_EQ(input->Text(), "小馆 ");
}

// The name starts at the field's left edge, and a tap puts the caret in the gap nearest to it: between two letters,
// or at the end when it lands past the last.
TEST_F(TextFieldTest, ATapPutsTheCaretWhereItLands) {
  const engine::Label& label = *input->GetNode().GetComponentInChildren<engine::Label>();
  const engine::Rect field = input->GetNode().GetRect()->WorldRect();
  EXPECT_LT(label.GetNode().TransformPoint(engine::Vec3(label.TextBox().min, 0)).x - field.min.x, field.Width() / 4)
      << "the name does not start at the left";
  const auto screenAt = [&](float x) {
    const engine::Vec3 world = label.GetNode().TransformPoint(engine::Vec3(x, label.CaretAt(0).y, 0));
    return engine::UiSpace::ToScreen(engine::Vec2(world.x, world.y));
  };
  const struct {
    float x;
    std::string_view before;
  } taps[] = {
      {label.CaretAt(6).x + 1, "Little"},                        // just after the space's left edge
      {(label.CaretAt(1).x + label.CaretAt(2).x) / 2 - 1, "L"},  // nearer the gap after the first letter
      {label.TextBox().max.x + 200, "Little Bistro"},            // past the end
      {label.CaretAt(0).x, ""},
  };
  for (const auto& tap : taps) {
    engine::EventSystem::Focus({});
    playthrough.Tap(screenAt(tap.x));
    playthrough.Step();
    EXPECT_EQ(engine::EventSystem::Focused(), input.Get());
    Type("|");
    EXPECT_EQ(input->Text().substr(0, input->Text().find('|')), tap.before) << input->Text();
    input->SetText("Little Bistro");
  }
}

// A limit counts what the typing leaves, so typing over a selection of a full field still works.
TEST_F(TextFieldTest, TypingOverASelectionKeepsTheCharacterLimit) {
  input->characterLimit = 13;
  Type("!");
  EXPECT_EQ(input->Text(), "Little Bistro");
  Press(Key::Left, /*shift=*/true, /*word=*/true);
  Type("Kitchen!");
  EXPECT_EQ(input->Text(), "Little Kitche");
}

}  // namespace
