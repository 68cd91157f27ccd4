#pragma once
// A run of the study window without the window: the question list built from the entry
// list in the order the page asked for, the run's counters, the repeat and unknown lists,
// and the splitting of an entry's two sides into meanings.

#include "frame/clock.h"
#include "study/study_types.h"
#include "units/unit_types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// One entry of a run; the main/sub distinction is not kept.
struct QuestionEntry {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Comments;
    bool operator==(const QuestionEntry&) const = default;
};

// The entries of the run in asking order; the run refers to them by position (0-based).
using QuestionList = QList<QuestionEntry>;

// The entries not known in this test, in order of first failure; written beside the unit
// at the end. Empty means none.
using UnknownList = QList<QuestionEntry>;

struct RunState {
    int CorrectCount = 0;  // right without help, outside the repeat phase
    int CurrentIndex = -1; // position of the entry shown; -1 before the first
    int Total = 0;         // entries in the question list
    QList<int> RepeatList; // positions to repeat, in the order they failed; empty means none
    bool RepeatPhase = false;
    int RepeatPos = -1; // position in RepeatList of the entry repeated; -1 before the first
    bool TimeOver = false;
    int SecondsLeft = 0;
};

// A meaning of the answer side with the variants the options allow.
struct AnswerForm {
    QString Text;
    QString ToLess;          // without a leading "to "; empty when there is none
    QStringList BracketLess; // without the first bracketed part: of Text, then of ToLess
};

// Everything one unit's run holds, from Study_Start until the window closes or the next
// unit starts. The forms are those of the entry shown.
struct StudyRun {
    RunState State;
    QuestionList Questions;
    UnknownList Unknown;
    QStringList QuestionForms;
    QList<AnswerForm> AnswerForms;
};

// The pre-list: the entries that are not free slots, each main entry followed by its sub
// entries, numbered from 0 in that order. It refers to the texts where the entry list
// keeps them (the entry list must outlive it) and draws on the numbers alone, so that no
// text is touched in random order.
struct PreListEntry {
    const MainVoc* Main = nullptr; // the main entry, or the one a sub entry stands under
    const SubItem* Sub = nullptr;  // null for the main entry itself
    bool IsMain = false;
};

class ArrayVocsPreFinal {
public:
    explicit ArrayVocsPreFinal(const EntryList& entries);
    int size() const { return live_; }
    bool isEmpty() const { return live_ == 0; }
    // The number of the entry at a position of the live list.
    int at(int index) const { return slots_.at(index); }
    // The entry of a number, whether it is still in the list or not.
    const PreListEntry& entry(int number) const { return entries_.at(number); }
    int count() const { return int(entries_.size()); }

private:
    friend void ArrayVocsPreFinal_TransferAndDeleteItem(ArrayVocsPreFinal&, int);

    QList<PreListEntry> entries_;
    QList<int> slots_; // entry numbers; the first live_ are the list
    int live_ = 0;
};

// Moves the last entry into position destItemIndex; the list shrinks by one.
void ArrayVocsPreFinal_TransferAndDeleteItem(ArrayVocsPreFinal& list, int destItemIndex);

// The question list from the entry list. wordOrder 1: unit order; 0: random, the whole
// groups of a main entry and its sub entries when subItemsFollow, else every entry alone.
// With no entries the list holds one empty entry, which ends the run when it is asked.
// `status` is told the LangText of each step: 353 reading, 354 sorting.
using StudyStatus = std::function<void(int langText)>;
QuestionList Study_ConvertVocs(const EntryList& entries, int wordOrder, bool subItemsFollow,
                               RandomSource& random, const StudyStatus& status = {});

// A fresh run over studyState().entries, ordered as studyState().studySettings asks and drawn with
// prog().random(). The window then shows the hints (Study_ShowsHintsFirst) or the first
// entry (StudyRun_GoToVoc with -1).
StudyRun Study_Start(const StudyStatus& status = {});

// True when the unit's hints come before the first entry.
bool Study_ShowsHintsFirst(const StudySettings& settings);

// Whether the comma at foundPos (0-based) of formContent stands inside brackets: after the
// last "(" before it and before the first ")" after that one. Brackets do not nest.
bool Study_FormsGetAll_FoundPosInBrackets(QStringView formContent, qsizetype foundPos);

// The meanings of a text: cut at commas outside brackets, each trimmed of spaces; blank
// pieces are dropped. Also cuts the typed answer.
QStringList Study_FormsGetAll(const QString& text);

// The meanings of the question side.
QStringList Study_QuestionFormsGetAll(const QString& questionContent);

// The answer forms of the answer side with their ToLess and BracketLess variants. Empty
// when the side holds no meaning: the run then ends with LangText 352.
QList<AnswerForm> Study_AnwserFormsGetAll(const QString& answerContent, bool toOptional,
                                          bool bracketsOptional);

// The shown question text: 0 all forms joined with ", ", 1 the first, 2 one drawn at random.
QString Study_QuestionText(const QStringList& questionForms, int meaningDisplay,
                           RandomSource& random);

// Direction 0 asks the native side for the foreign one, 1 the other way round.
QString Study_QuestionSide(const QuestionEntry& entry, int direction);
QString Study_AnswerSide(const QuestionEntry& entry, int direction);

// The data step of going to an entry: CurrentIndex becomes vocIndex, or the next position
// for -1, and the entry's forms are built. False when there is no such entry or its answer
// side holds no meaning; the caller then shows LangText 352 and ends the run unrated.
bool StudyRun_GoToVoc(StudyRun& run, int vocIndex, const StudySettings& settings);

// A failed entry: appended to RepeatList (again when it fails again), and to the unknown
// list once, unless the run is on a list of unknown words (unitPath not ".lxu").
void Study_VocAddToRepeat(StudyRun& run, int vocIndex, const QString& unitPath);
// Whether the unknown list holds an entry with the same four texts.
bool Check_VocIsInUnknownList(const StudyRun& run, int vocIndex);

// Enters or advances the repeat phase; returns the position to show, or -1 for none.
int Study_RepeatUnknownVocs(StudyRun& run);

// What Enter does after an outcome.
enum class RunStep { NextVoc, RepeatVoc, End };
RunStep Study_NextStep(const RunState& state, bool repeatUnknown);
