// reading/characteristics.cpp: the stem-branch and characteristics lines.
#include "reading/characteristics.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "console/colour_scheme.h"
#include "console/console.h"
#include "console/text_writers.h"
#include "core/cycles.h"
#include "core/data_files.h"
#include "core/text_forms.h"
#include "core/year_table.h"
#include "reading/activity_scores.h"
#include "reading/day_values.h"

TermTimesRecord TermTimes;

static std::vector<uint8_t> TermTimeTable;

static constexpr size_t kMansionNameMax = 20;
static constexpr size_t kSolarEclipseRecordSize = 13;
static constexpr size_t kLunarEclipseRecordSize = 10;

static void WriteUtf8(std::string_view utf8) { WriteText(EditionTextView(utf8)); }

static std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

static std::string ClockTime(int hour, int minute) {
  return TwoDigits(hour) + "g" + TwoDigits(minute);
}

static void WriteLengthMark() {
  SetAttribute(Colour(7));
  WriteUtf8(DayCursor.isLeapMonth ? "(Nhuận," : "(");
  WriteUtf8(DayCursor.isFullMonth ? "Đủ)" : "Thiếu)");
}

// "Stem-Branch", the names of sections 1 and 2.
static void AddStemBranch(TextRun& run, int stem, int branch) {
  run << LookupEntryView(1, stem) << "-" << LookupEntryView(2, branch);
}

void ShowStemBranchLine() {
  const DayValuesRecord& v = DayValues;
  SetAttribute(Colour(3));
  {
    TextRun run;
    run << "Can-Chi:     ";
    AddStemBranch(run, v.dayStem, v.dayBranch);
    run << "/";
    AddStemBranch(run, v.monthStem, v.monthBranch);
  }
  WriteLengthMark();
  SetAttribute(Colour(3));
  {
    TextRun run;
    run << "/";
    AddStemBranch(run, v.yearStem, v.yearBranch);
    run << EditionTextView(". Giờ đầu: ") << LookupEntryView(1, v.firstHourStem)
        << EditionTextView("-Tý.");
  }
  WriteWord("Sao");
  WriteWord(LookupEntry(5, v.mansion).substr(0, kMansionNameMax) + ".");
  if (CursorColumn() != 1) LineBreak();
}

void ScoreMansion() {
  ClearActivityScores();
  const LineList& lines = TextLines(kMansionFile);
  if (DayValues.mansion < lines.size()) ApplyDayLine(lines[DayValues.mansion]);
}

LoadStatus LoadTermTimeTable(const std::string& fileName) {
  std::string bytes;
  if (const LoadStatus read = ReadDataFile(fileName, bytes); !read.ok) return read;
  if (bytes.size() != kTermTimeFileSize)
    return Malformed(fileName, 0,
                     "not " + std::to_string(kTermTimeFileSize) + " bytes (" +
                         std::to_string(kTermTimeRecordSize) +
                         " a month, 1901 to 2100)");
  TermTimeTable.assign(bytes.begin(), bytes.end());
  return LoadOk();
}

void ReadTermTimes(int month, int year) {
  const size_t at = (static_cast<size_t>(year - kFirstTermTimeYear) * 12 + (month - 1)) *
                    kTermTimeRecordSize;
  if (year < kFirstTermTimeYear || month < 1 || month > 12 ||
      at + kTermTimeRecordSize > TermTimeTable.size()) {
    TermTimes = {};
    return;
  }
  const uint32_t bits = (uint32_t{TermTimeTable[at]} << 16) |
                        (uint32_t{TermTimeTable[at + 1]} << 8) | TermTimeTable[at + 2];
  TermTimes.first = ClockTime((bits >> 19) & 0x1F, (bits >> 13) & 0x3F);
  TermTimes.second = ClockTime((bits >> 8) & 0x1F, (bits >> 2) & 0x3F);
}

// The solar term of the day, if it is one: its name and, from 1901 on, its
// clock time.
static void WriteSolarTerm() {
  const DayCursorRecord& c = DayCursor;
  const int m = c.solarMonth;
  const bool first = c.solarDay == YearCalendar.termDayFirst[m];
  if (!first && c.solarDay != YearCalendar.termDaySecond[m]) return;
  WriteText(" ");
  const bool timed = c.solarYear >= kFirstTermTimeYear && c.solarYear <= kLastTermTimeYear;
  if (timed) ReadTermTimes(m, c.solarYear);
  SetAttribute(Colour(6));
  std::string text = LookupEntry(12, first ? 2 * m - 1 : 2 * m);
  if (timed) text += " " + (first ? TermTimes.first : TermTimes.second);
  WriteWrappedText(text, 13, 80);
  WriteText(".");
  SetAttribute(Colour(3));
}

// Where the first record of each date lies in an eclipse list, sorted by
// date. It is remade when the lists were read or changed since, or when
// the list is not where or as long as it was.
struct EclipseIndex {
  bool built = false;
  unsigned changes = 0;
  const uint8_t* data = nullptr;
  size_t size = 0;
  std::vector<std::pair<uint32_t, uint32_t>> byDate;  // date key, offset
};

static uint32_t DateKey(unsigned day, unsigned month, unsigned year) {
  return year << 16 | month << 8 | day;
}

static void BuildEclipseIndex(const std::vector<uint8_t>& list, size_t recordSize,
                              EclipseIndex& index) {
  index.built = true;
  index.changes = EclipseListChanges();
  index.data = list.data();
  index.size = list.size();
  index.byDate.clear();
  // An incomplete record at the end is never read.
  for (size_t at = 0; at + recordSize <= list.size(); at += recordSize)
    index.byDate.push_back(
        {DateKey(list[at], list[at + 1], list[at + 2] * 100u + list[at + 3]),
         static_cast<uint32_t>(at)});
  // Of the records of one date the first in the list is the one shown.
  std::stable_sort(index.byDate.begin(), index.byDate.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  index.byDate.erase(std::unique(index.byDate.begin(), index.byDate.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     index.byDate.end());
}

// The offset of the first record of the list for the displayed date, or
// npos.
static size_t FindEclipse(const std::vector<uint8_t>& list, size_t recordSize,
                          EclipseIndex& index) {
  if (!index.built || index.changes != EclipseListChanges() || index.data != list.data() ||
      index.size != list.size())
    BuildEclipseIndex(list, recordSize, index);
  const DayCursorRecord& c = DayCursor;
  const uint32_t key = DateKey(c.solarDay, c.solarMonth, c.solarYear);
  const auto it = std::lower_bound(index.byDate.begin(), index.byDate.end(), key,
                                   [](const auto& e, uint32_t k) { return e.first < k; });
  if (it == index.byDate.end() || it->first != key) return std::string::npos;
  return it->second;
}

static void WriteSolarEclipse() {
  const std::vector<uint8_t>& list = SolarEclipseList;
  static EclipseIndex index;
  const size_t at = FindEclipse(list, kSolarEclipseRecordSize, index);
  if (at == std::string::npos) return;
  struct City {
    std::string_view first, second;
  };
  static constexpr City kCities[3] = {{"Hà", "Nội"}, {"Huế", ""}, {"Sài", "Gòn"}};
  SetAttribute(Colour(13));
  WriteWord(EditionTextView("Nhật"));
  WriteWord(EditionTextView("thực:"));
  for (int k = 0; k < 3; ++k) {
    const size_t city = at + 4 + 3 * k;
    const int hour = list[city], minute = list[city + 1], digits = list[city + 2];
    if (hour == 0 && minute == 0 && digits == 0) continue;
    WriteWord(EditionTextView(kCities[k].first));
    WriteWord(EditionTextView(kCities[k].second));
    WriteWord(ClockTime(hour, minute));
    // Hundredths of the Sun's diameter: 5 is 0,05.
    WriteWord("Max=0," + TwoDigits(digits) + ".");
  }
}

static void WriteLunarEclipse() {
  const std::vector<uint8_t>& list = LunarEclipseList;
  static EclipseIndex index;
  const size_t at = FindEclipse(list, kLunarEclipseRecordSize, index);
  if (at == std::string::npos) return;
  SetAttribute(Colour(14));
  WriteWord(EditionTextView("Nguyệt"));
  WriteWord(EditionTextView("thực:"));
  WriteWord(ClockTime(list[at + 4], list[at + 5]) + "-" +
            ClockTime(list[at + 6], list[at + 7]));
  // The same two digits every year: hundredths of the umbral magnitude.
  WriteWord(std::string("Max=") + (list[at + 8] == 0 ? "0," : "1,") +
            TwoDigits(list[at + 9]) + ".");
}

void ShowCharacteristics() {
  const DayValuesRecord& v = DayValues;
  SetAttribute(Colour(3));
  WriteUtf8("Đặc điểm:    ");
  WriteUtf8("Hành ");
  WriteText(LookupEntryView(3, ElementOf(v.dayStem, v.dayBranch)));
  WriteUtf8(", Trực ");
  WriteText(LookupEntryView(7, v.dayOfficer));
  WriteText(".");
  WriteSolarTerm();

  const LineList& officers = TextLines(kOfficerFile);
  if (v.dayOfficer < officers.size()) ApplyDayLine(officers[v.dayOfficer]);

  WriteSolarEclipse();
  WriteLunarEclipse();

  if (InBranchSet(v.GoodSpiritBranches, v.dayBranch)) {
    SetAttribute(Colour(4));
    WriteWord(EditionTextView("Ngày"));
    WriteWord(EditionTextView("Hoàng"));
    WriteWord(EditionTextView("đạo."));
  } else {
    SetAttribute(Colour(5));
    WriteWord(EditionTextView("Ngày"));
    WriteWord(EditionTextView("Hắc"));
    WriteWord(EditionTextView("đạo."));
  }
  if (CursorColumn() != 1) LineBreak();
}
