// reading/activities.cpp: the activity selection and its two lines.
#include "reading/activities.h"

#include <cstdint>

#include "almanac/say.h"
#include "console/colour_scheme.h"
#include "console/console.h"
#include "console/text_writers.h"
#include "core/data_files.h"
#include "reading/list_items.h"
#include "reading/page_form.h"

uint8_t ActivityOrder[kActivityCount + 1];
PositionSet ShouldDoSet = 0;
PositionSet AvoidSet = 0;

static constexpr int kActivitySection = 9;

void SelectActivities() {
  // Activity 33 stands for all: its score goes to every one, itself
  // included, wrapping in 8 bits, and then it is never listed.
  const int v = ActivityScores[kAllActivities];
  for (int a = 1; a <= kActivityCount; ++a)
    ActivityScores[a] = static_cast<int8_t>(ActivityScores[a] + v);
  ActivityScores[kAllActivities] = 0;

  // The exchange sort, not a stable one: the order it leaves among equal
  // scores is the order the page lists them in. Pass i leaves the least
  // remaining score at i and swaps nothing once it got there, so a pass
  // stops at that point, and one that starts there is skipped; the counts
  // of the scores not yet placed say what the least is. Score and activity
  // travel together in one key, (score + 128) * 256 + activity, and each
  // step trades without a branch, which the scores would mispredict.
  uint16_t keys[kActivityCount + 1];
  uint8_t remaining[256] = {};  // by score + 128
  for (int k = 1; k <= kActivityCount; ++k) {
    const unsigned score = static_cast<uint8_t>(ActivityScores[k] + 128);
    keys[k] = static_cast<uint16_t>(score << 8 | k);
    ++remaining[score];
  }
  unsigned least = 0;  // 0..255, the least remaining score + 128
  for (int i = 1; i < kActivityCount; ++i) {
    while (remaining[least] == 0) ++least;
    unsigned held = keys[i];
    for (int j = i + 1; j <= kActivityCount && held >> 8 != least; ++j) {
      const unsigned next = keys[j];
      const unsigned trade = (next ^ held) & -static_cast<unsigned>(next < (held & 0xFF00));
      keys[j] = static_cast<uint16_t>(next ^ trade);
      held ^= trade;
    }
    keys[i] = static_cast<uint16_t>(held);
    --remaining[least];
  }
  for (int k = 1; k <= kActivityCount; ++k) {
    ActivityScores[k] = static_cast<int8_t>((keys[k] >> 8) - 128);
    ActivityOrder[k] = static_cast<uint8_t>(keys[k] & 0xFF);
  }

  ShouldDoSet = 0;
  AvoidSet = 0;
  for (int k = 1; k <= kActivityCount; ++k) {
    if (ActivityScores[k] >= 2) ShouldDoSet |= PositionSet{1} << k;
    if (ActivityScores[k] <= -2) AvoidSet |= PositionSet{1} << k;
  }
}

static void WriteActivity(int k) {
  WriteListItem(EntryItem(kActivitySection, ActivityOrder[k]), 1, 80);
}

void ShowShouldDo() {
  SetAttribute(Colour(3));
  Say("Nên làm:     ");
  SetAttribute(Colour(4));
  if (ShouldDoSet == 0) {
    Say("Hoãn binh các việc quan trọng!");
    LineBreak();
    return;
  }
  for (int k = kActivityCount; k >= 1; --k)
    if (InPositionSet(ShouldDoSet, k)) WriteActivity(k);
  EndList(2);
}

void ShowAvoid() {
  SetAttribute(Colour(3));
  Say("Kiêng kỵ:    ");
  SetAttribute(Colour(5));
  if (AvoidSet == 0) {
    // Two blanks, so that the closing "." lands right after the text. The
    // printed page never warns when nothing is favoured either.
    SetAttribute(Colour(7));
    Say(ShouldDoSet != 0 || PageForm.printed ? "Không kiêng gì cả  "
                                             : "Nên cẩn thận với các việc quan trọng  ");
  } else {
    for (int k = 1; k <= kActivityCount; ++k)
      if (InPositionSet(AvoidSet, k)) WriteActivity(k);
  }
  EndList(2);
}
