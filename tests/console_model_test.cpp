// The console model: windows, the cursor inside them, wrapping, scrolling,
// field widths and clearing, read back from the shadow screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/device_script.h"
#include "console/screen_text.h"

namespace {

class ConsoleModel : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptReset();
    SetTextMode();
  }

  // Fills the whole screen with '#' in attribute 0x07, so that a write
  // outside the window shows.
  static void FillScreen() {
    for (auto& row : ShadowScreen)
      for (ScreenCell& cell : row) cell = {'#', 0x07};
  }
};

TEST_F(ConsoleModel, WritingWrapsAtTheWindowsRightEdge) {
  FillScreen();
  OpenWindow(10, 5, 14, 7, 0x1F);
  WriteText("abcdefg");
  EXPECT_EQ(ScreenCellsText(5, 9, 15), "#abcde#");
  EXPECT_EQ(ScreenCellsText(6, 9, 15), "#fg   #");
  EXPECT_EQ(CursorColumn(), 3);
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(ShadowScreen[4][9].attribute, 0x1F);
  EXPECT_EQ(ShadowScreen[4][14].attribute, 0x07);

  // Filling a row exactly puts the cursor on the next row at once.
  ClearWindow();
  WriteText("vwxyz");
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 2);
}

TEST_F(ConsoleModel, ScrollingStaysInsideAWindowOfLessThanFullHeight) {
  FillScreen();
  OpenWindow(3, 10, 8, 12, 0x1F);
  WriteText("r1");
  LineBreak();
  WriteText("r2");
  LineBreak();
  WriteText("r3");
  SetAttribute(0x4E);
  LineBreak();  // past the bottom row
  WriteText("r4");

  EXPECT_EQ(ScreenCellsText(9, 2, 9), "########");
  EXPECT_EQ(ScreenCellsText(10, 2, 9), "#r2    #");
  EXPECT_EQ(ScreenCellsText(11, 2, 9), "#r3    #");
  EXPECT_EQ(ScreenCellsText(12, 2, 9), "#r4    #");
  EXPECT_EQ(ScreenCellsText(13, 2, 9), "########");
  // The moved rows keep their colour; the new row has the current one.
  EXPECT_EQ(ShadowScreen[10][4].attribute, 0x1F);
  for (int c = 3; c <= 8; ++c) EXPECT_EQ(ShadowScreen[11][c - 1].attribute, 0x4E) << c;
  EXPECT_EQ(ShadowScreen[11][8].attribute, 0x07);
  EXPECT_EQ(CursorRow(), 3);
  EXPECT_EQ(CursorColumn(), 3);
}

TEST_F(ConsoleModel, WritingTheLastCellOfTheWindowScrollsIt) {
  OpenWindow(1, 1, 4, 2, 0x17);
  WriteText("abcdefgh");
  EXPECT_EQ(ScreenCellsText(1, 1, 4), "efgh");
  EXPECT_EQ(ScreenCellsText(2, 1, 4), "    ");
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 2);
}

TEST_F(ConsoleModel, FieldWidthsPadOnTheLeft) {
  struct Case {
    const char* text;
    long number;
    bool isNumber;
    int width;
    const char* want;
  };
  const Case cases[] = {
      {"ab", 0, false, 5, "   ab"},
      {"abcdef", 0, false, 3, "abcdef"},  // never cut
      {"", 0, false, 4, "    "},
      {"", 0, false, 0, ""},
      {nullptr, 2000, true, 0, "2000"},
      {nullptr, 7, true, 2, " 7"},
      {nullptr, 0, true, 0, "0"},
      {nullptr, -5, true, 3, " -5"},
      {nullptr, 12345, true, 2, "12345"},
  };
  for (const Case& c : cases) {
    OpenWindow(1, 1, 80, 25, 0x07);
    WriteChar('[');
    if (c.isNumber) {
      WriteNumber(c.number, c.width);
    } else {
      WriteText(c.text, c.width);
    }
    WriteChar(']');
    EXPECT_EQ(ScreenRowText(1), "[" + std::string(c.want) + "]")
        << (c.isNumber ? std::to_string(c.number) : c.text) << " width " << c.width;
  }
}

TEST_F(ConsoleModel, CursorMovesAndQueriesAreRelativeToTheWindow) {
  OpenWindow(11, 6, 30, 10, 0x1F);
  MoveCursor(5, 3);
  EXPECT_EQ(CursorColumn(), 5);
  EXPECT_EQ(CursorRow(), 3);
  WriteChar('*');
  EXPECT_EQ(ShadowScreen[7][14].character, '*');  // screen column 15, row 8
  EXPECT_EQ(CursorColumn(), 6);

  // Positions outside the window leave the cursor where it was.
  for (auto [column, row] : {std::pair{0, 1}, {21, 1}, {1, 0}, {1, 6}}) {
    MoveCursor(column, row);
    EXPECT_EQ(CursorColumn(), 6) << column << ',' << row;
    EXPECT_EQ(CursorRow(), 3) << column << ',' << row;
  }
  MoveCursor(20, 5);
  EXPECT_EQ(CursorColumn(), 20);
  EXPECT_EQ(CursorRow(), 5);

  // The device gets the cursor as a screen cell.
  PresentScreen();
  EXPECT_EQ(ScriptCursorColumn(), 30);
  EXPECT_EQ(ScriptCursorRow(), 10);
}

TEST_F(ConsoleModel, ClearingFillsOnlyTheWindowInTheCurrentAttribute) {
  FillScreen();
  OpenWindow(2, 2, 5, 3, 0x1F);
  EXPECT_EQ(ScreenCellsText(2, 1, 6), "#    #");
  EXPECT_EQ(ScreenCellsText(3, 1, 6), "#    #");
  EXPECT_EQ(ScreenCellsText(4, 1, 6), "######");

  WriteText("abcdefg");
  SetAttribute(0x70);
  ClearWindow();
  EXPECT_EQ(ScreenCellsText(2, 2, 5), "    ");
  EXPECT_EQ(ScreenCellsText(3, 2, 5), "    ");
  EXPECT_EQ(ShadowScreen[2][4].attribute, 0x70);
  EXPECT_EQ(ShadowScreen[2][5].attribute, 0x07);
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 1);

  WriteText("wxyz");  // wraps to row 2
  WriteText("uv");
  MoveCursor(2, 1);
  SetAttribute(0x4F);
  ClearToRowEnd();
  EXPECT_EQ(ScreenCellsText(2, 1, 6), "#w   #");
  EXPECT_EQ(ShadowScreen[1][5].attribute, 0x07);
  EXPECT_EQ(ShadowScreen[1][4].attribute, 0x4F);
  EXPECT_EQ(ScreenCellsText(3, 2, 5), "uv  ");
  EXPECT_EQ(CursorColumn(), 2);
}

TEST_F(ConsoleModel, AWindowOffTheScreenIsIgnored) {
  OpenWindow(1, 2, 80, 24, 0x1F);
  MoveCursor(3, 4);
  SetWindow(10, 5, 9, 6);  // crossed
  SetWindow(1, 1, 81, 25);
  SetWindow(0, 1, 80, 25);
  const WindowRect w = CurrentWindow();
  EXPECT_EQ(w.left, 1);
  EXPECT_EQ(w.top, 2);
  EXPECT_EQ(w.right, 80);
  EXPECT_EQ(w.bottom, 24);
  EXPECT_EQ(CursorColumn(), 3);
  EXPECT_EQ(CursorRow(), 4);
}

TEST_F(ConsoleModel, ControlBytesActInsteadOfShowing) {
  OpenWindow(1, 1, 80, 25, 0x07);
  WriteText("ab\acd");
  EXPECT_EQ(ScriptBells(), 1);
  EXPECT_EQ(ScreenRowText(1), "abcd");
  WriteText("\rX\nY\bZ");
  EXPECT_EQ(ScreenRowText(1), "Xbcd");
  EXPECT_EQ(ScreenRowText(2), " Z");  // Y written over
}

// WriteText must come out as its blanks and bytes would one WriteChar at a
// time: texts of eight bytes and more go in words of eight, shorter ones and
// those reaching the last column take other paths. Each text is written from
// every column of the bottom row of a narrow window and of a screen-wide one
// (whose rows scroll as one run), so words end before, at and past the edge.
TEST_F(ConsoleModel, WritingATextMatchesWritingItsBytesOneByOne) {
  struct Case {
    std::string text;
    int width;
  };
  const Case cases[] = {
      {"abcdefg", 0},
      {"abcdefgh", 0},
      {"abcdefghijklmnopq", 0},            // two words and an overlapping last
      {"abcdefghijklmnopqrstuvwxyz", 0},   // longer than the window
      {"abc\ndefghijk", 0},                // control byte in the first word
      {"abcdefghij\rkl", 0},               // in the overlapping last word
      {"abcdefgh\bijklmnop\aq", 0},
      {std::string("ab\x01\x0B\x0C\x09\x0E\xFFzz", 10), 0},  // low but shown
      {std::string("\x80\x0D\x7F\x0A\x8E\x8D\x8C\x8Bxyz", 12), 0},
      {"abcdefghi", 12},                   // blanks, then a word
      {"ab", 16},
      {"", 3},
      {"", 15},
  };
  for (const WindowRect w : {WindowRect{3, 2, 22, 4}, WindowRect{1, 2, 80, 4}}) {
    for (const Case& c : cases) {
      for (int column = 1; column <= w.right - w.left + 1; ++column) {
        const std::string where = c.text + " from column " + std::to_string(column) +
                                  " of " + std::to_string(w.left) + ".." +
                                  std::to_string(w.right);
        ScreenCell byOneByte[kScreenRows][kScreenColumns];
        int wantColumn = 0, wantRow = 0;
        for (bool whole : {false, true}) {
          FillScreen();
          OpenWindow(w.left, w.top, w.right, w.bottom, 0x1E);
          MoveCursor(column, 3);  // the bottom row
          SetAttribute(0x4F);     // the window's own blanks stay told apart
          if (whole) {
            WriteText(c.text, c.width);
          } else {
            for (int i = static_cast<int>(c.text.size()); i < c.width; ++i) WriteChar(' ');
            for (char b : c.text) WriteChar(static_cast<uint8_t>(b));
            std::copy(&ShadowScreen[0][0], &ShadowScreen[0][0] + kScreenRows * kScreenColumns,
                      &byOneByte[0][0]);
            wantColumn = CursorColumn();
            wantRow = CursorRow();
          }
        }
        int differing = 0, outside = 0;
        for (int r = 1; r <= kScreenRows; ++r) {
          for (int k = 1; k <= kScreenColumns; ++k) {
            const ScreenCell got = ShadowScreen[r - 1][k - 1];
            const ScreenCell want = byOneByte[r - 1][k - 1];
            differing += got.character != want.character || got.attribute != want.attribute;
            if (r < w.top || r > w.bottom || k < w.left || k > w.right)
              outside += got.character != '#' || got.attribute != 0x07;
          }
        }
        EXPECT_EQ(differing, 0) << where;
        EXPECT_EQ(outside, 0) << where;
        EXPECT_EQ(CursorColumn(), wantColumn) << where;
        EXPECT_EQ(CursorRow(), wantRow) << where;
      }
    }
  }
}

TEST_F(ConsoleModel, TextModeResetsWindowAttributeAndFont) {
  OpenWindow(5, 5, 10, 10, 0x1F);
  InstallFont();
  EXPECT_EQ(ScriptFont(), ScreenFont::kTcvn3);
  SetTextMode();
  const WindowRect w = CurrentWindow();
  EXPECT_EQ(w.left, 1);
  EXPECT_EQ(w.top, 1);
  EXPECT_EQ(w.right, 80);
  EXPECT_EQ(w.bottom, 25);
  EXPECT_EQ(CurrentAttribute(), 7);
  EXPECT_EQ(CurrentFont(), ScreenFont::kBuiltIn);
  EXPECT_EQ(ScriptFont(), ScreenFont::kBuiltIn);
  EXPECT_EQ(ScreenRowText(5), "");
  EXPECT_EQ(ShadowScreen[4][4].attribute, 7);
}

TEST_F(ConsoleModel, ScreenTextFollowsTheFontInForce) {
  // 0xB8 is á in TCVN3; 24..27 the arrows, 149 the diamond, 151 the stroke.
  WriteText("\xB8 \x18\x19\x1A\x1B \x1E\x1F \x95\x97");
  EXPECT_EQ(ScreenRowText(1), "? ↑↓→← ▲▼ ◆─");
  InstallFont();
  EXPECT_EQ(ScreenRowText(1), "á ↑↓→← ▲▼ ◆─");
  EXPECT_EQ(ScreenRowAttributes(1)[0], 7);
}

}  // namespace
