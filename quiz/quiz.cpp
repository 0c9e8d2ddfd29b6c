/*
 * Runs a multiple-choice quiz over a question bank: it draws questions at random without repeats,
 * shuffles their answers into slots and scores the choices. InitialiseQuiz has to come first,
 * since it resets the counters and fills the candidate list; after that SelectAnswer and
 * AdvanceQuiz alternate until AdvanceQuiz returns true. Each draw goes through SetQuestion, which
 * removes one index from the candidates, records it as drawn and replaces the view. Difficulty can
 * change between draws, and the candidates are then rebuilt without the questions already drawn.
 */
#include "quiz/quiz.h"
#include "base/messagetext.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// Has to match the size of SlotTexts and SlotVisible in QuestionView, which are indexed up to this
// bound without a check.
constexpr int SlotCount = 5;

// excludedSorted must be in ascending numeric order, because it is searched by bisection.
std::vector<int> EligibleIndices(const TQuestionList &bank, int difficulty,
                                 const std::vector<int> &excludedSorted)
{
    std::vector<int> indices;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int index = static_cast<int>(i);
        if (IsDrawable(bank[i], difficulty) &&
            !std::binary_search(excludedSorted.begin(), excludedSorted.end(), index))
            indices.push_back(index);
    }
    return indices;
}

// Counts over the whole bank, including questions already drawn in this quiz.
std::size_t CountEligible(const TQuestionList &bank, int difficulty)
{
    return static_cast<std::size_t>(std::count_if(
        bank.begin(), bank.end(),
        [difficulty](const TQuestionObject &q) { return IsDrawable(q, difficulty); }));
}

QuizRefused TooFewQuestions(int count, std::size_t available)
{
    return QuizRefused(ErrorKind::TooFewQuestions, {std::to_string(count), std::to_string(available)});
}

template <typename T>
void InsertSorted(std::vector<T> &sorted, T value)
{
    // The std::move here is only a cast, so upper_bound still sees the intact value whichever
    // argument is evaluated first.
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), value), std::move(value));
}

} // namespace

bool IsDrawable(const TQuestionObject &question, int difficulty)
{
    // A question without answers would leave the user nothing to choose.
    return question.Level <= difficulty && question.AnswerCount >= 1 &&
           question.AnswerCount <= SlotCount;
}

int Percent(int correct, int length)
{
    // Also keeps a quiz of no length from dividing by zero.
    if (length <= 0)
        return 0;
    const long long numerator = 100LL * correct;
    long long quotient = numerator / length;
    long long remainder = numerator % length;
    if (remainder < 0) { // floor division for a negative count
        --quotient;
        remainder += length;
    }
    const long long twice = 2 * remainder;
    // 1 of 8 is 12.5: quotient 12, remainder 4, a tie on an even quotient, so 12. 3 of 8 is 37.5,
    // and the odd 37 goes up to 38.
    if (twice > length || (twice == length && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

Award AwardFor(int percent)
{
    if (percent >= 91 && percent <= 100)
        return Award::Second;
    if (percent >= 80 && percent <= 90)
        return Award::First;
    return Award::None;
}

std::uint32_t ClockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Keeps the low 32 bits of the tick count, the part that changes fastest.
    return static_cast<std::uint32_t>(ticks);
}

TQuizEngine::TQuizEngine(const TQuestionList &bank, std::string exePath, std::string bankPath,
                         SeedSource seeds)
    : bank_(bank), exePath_(std::move(exePath)), bankPath_(std::move(bankPath)),
      seeds_(std::move(seeds))
{
}

void TQuizEngine::InitialiseQuiz(int count)
{
    // Refuse before touching any state, so the window can stay where it was.
    if (bank_.empty())
        throw QuizRefused(ErrorKind::EmptyBank, {PathForMessage(bankPath_)});
    if (count < 1)
        throw QuizRefused(ErrorKind::NoQuestions);
    auto candidates = EligibleIndices(bank_, Difficulty, {});
    if (candidates.size() < static_cast<std::size_t>(count))
        throw TooFewQuestions(count, candidates.size());

    questionNumber_ = 1;
    quizLength_ = count;
    selectedSlot_ = -1;
    correctCount_ = 0;
    usedQuestions_.clear();
    userAnswers_.clear();
    drawn_.clear();
    candidates_ = std::move(candidates);
    // Marks the list as current, so EnsureCandidates in SetQuestion does not build it a second
    // time.
    candidatesLevel_ = Difficulty;
    running_ = true;
    SetQuestion();
}

void TQuizEngine::SelectAnswer(int slot)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    selectedSlot_ = slot;
    selectedAnswer_ = view_.SlotTexts[static_cast<std::size_t>(slot)];
    canAdvance_ = true;
}

bool TQuizEngine::AdvanceQuiz()
{
    // selectedSlot_ starts at 0 in a new engine, so running_ is what stops a call made before any
    // quiz.
    if (!running_ || selectedSlot_ < 0)
        return false;
    // questionNumber_ is already one past the question on show. In a quiz of 2 it is 2 during the
    // first question (2 < 2, go on) and 3 during the second (2 < 3, finish).
    const bool finishing = quizLength_ < questionNumber_;
    // Only reachable when Difficulty was lowered mid-quiz; checked first so
    // the answer is not recorded twice when the user tries again.
    if (!finishing && !EnsureCandidates())
        throw TooFewQuestions(quizLength_, CountEligible(bank_, Difficulty));

    // Compares slots, not texts, so two answers with the same wording stay distinct. Scoring and
    // recording must precede SetQuestion, which overwrites correctSlot_ and currentQuestion_.
    if (selectedSlot_ == correctSlot_)
        ++correctCount_;
    userAnswers_.push_back(std::to_string(currentQuestion_) + ":" + selectedAnswer_);
    if (finishing) {
        running_ = false;
        return true;
    }
    SetQuestion();
    return false;
}

QuizResult TQuizEngine::Result() const
{
    QuizResult result;
    result.Correct = correctCount_;
    // Questions not yet answered count as incorrect until the quiz has finished.
    result.Incorrect = quizLength_ - correctCount_;
    result.Percent = Percent(correctCount_, quizLength_);
    result.award = AwardFor(result.Percent);
    return result;
}

void TQuizEngine::SetQuestion()
{
    if (!EnsureCandidates())
        throw TooFewQuestions(quizLength_, CountEligible(bank_, Difficulty));
    canAdvance_ = false;
    // One seed serves both the question draw and the placing of its answers, so a fixed seed
    // sequence repeats the same quiz only while the order of Random calls stays the same.
    generator_.seed(seeds_());

    const int index = DrawQuestionIndex();
    // Sorted as text, so "10" comes before "9"; drawn_ keeps the numeric order that the search in
    // EligibleIndices needs.
    InsertSorted(usedQuestions_, std::to_string(index));
    InsertSorted(drawn_, index);
    currentQuestion_ = index;
    const TQuestionObject &question = bank_[static_cast<std::size_t>(index)];

    // Built afresh because PlaceAnswers takes an empty slot text to mean a free slot; texts left
    // from the previous question would block it.
    QuestionView view;
    view.Encoding = bank_.Encoding();
    view.QuestionText = question.Question;
    PlaceAnswers(question, view);
    for (int j = 0; j < SlotCount; ++j)
        view.SlotVisible[static_cast<std::size_t>(j)] = j < question.AnswerCount;
    view.StatusText =
        "Question " + std::to_string(questionNumber_) + " of " + std::to_string(quizLength_);
    view.QuestionNumber = questionNumber_;
    view.QuizLength = quizLength_;
    ++questionNumber_;
    if (!question.ImageName.empty())
        view.PicturePath = PicturePath(exePath_, std::string(question.ImageName), bank_.Encoding());
    view_ = std::move(view);
    // Until SelectAnswer sets a slot again, AdvanceQuiz does nothing.
    selectedSlot_ = -1;
}

// Needs at least one candidate, which EnsureCandidates has confirmed. With {0, 1, 2, 3} and pick
// 1, index 1 is returned and {0, 3, 2} remains.
int TQuizEngine::DrawQuestionIndex()
{
    // Swap-remove keeps the draw O(1); the order of the remaining candidates
    // does not matter because each is picked with equal probability.
    const auto pick = static_cast<std::size_t>(Random(static_cast<int>(candidates_.size())));
    const int index = candidates_[pick];
    candidates_[pick] = candidates_.back();
    candidates_.pop_back();
    return index;
}

void TQuizEngine::PlaceAnswers(const TQuestionObject &question, QuestionView &view)
{
    // A slot is free while its text is empty, so an empty answer leaves its
    // slot open for a later one. Every answer still finds a free slot: each
    // placement fills at most one of the AnswerCount slots.
    const int count = question.AnswerCount;
    for (int i = 0; i < count; ++i) {
        int slot = Random(count);
        while (!view.SlotTexts[static_cast<std::size_t>(slot)].empty())
            slot = Random(count);
        view.SlotTexts[static_cast<std::size_t>(slot)] = question.Answers[static_cast<std::size_t>(i)];
        // The bank's first answer is the correct one, so its slot is remembered.
        if (i == 0)
            correctSlot_ = slot;
    }
}

bool TQuizEngine::EnsureCandidates()
{
    if (candidatesLevel_ != Difficulty) {
        // Leaving out drawn_ keeps a question from coming up twice when Difficulty is changed and
        // later changed back.
        candidates_ = EligibleIndices(bank_, Difficulty, drawn_);
        candidatesLevel_ = Difficulty;
    }
    return !candidates_.empty();
}

int TQuizEngine::Random(int n)
{
    // Both bounds are inclusive, giving 0 to n - 1; n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}
