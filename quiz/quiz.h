#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "base/error.h"
#include "utility/utility.h"
#include "bank/question.h"

// What the window shows after every draw. The question's and answers'
// texts are the bank's bytes, in the bank's encoding.
struct QuestionView
{
    TextEncoding Encoding = TextEncoding::Windows1252;
    std::string QuestionText;
    std::optional<std::string> PicturePath; // absent: no picture
    std::array<std::string, 5> SlotTexts;
    std::array<bool, 5> SlotVisible{};
    std::string StatusText;
    // The numbers StatusText is made of, for a window that words it in
    // another language.
    int QuestionNumber = 0;
    int QuizLength = 0;
};

enum class Award { None, First, Second };

struct QuizResult
{
    int Correct = 0;
    int Incorrect = 0;
    int Percent = 0;
    Award award = Award::None;
};

// The two difficulties: easy questions only, or easy and hard.
inline constexpr int EasyDifficulty = 1;
inline constexpr int HardDifficulty = 2;
// The quiz lengths of the three mode tiles, and the longest custom quiz.
inline constexpr int QuizTileLengths[] = {25, 50, 75};
inline constexpr int LongestCustomQuiz = 150;

// Whether a draw at this difficulty may take the question: its level is at
// most the difficulty and it has answers to choose from.
bool IsDrawable(const TQuestionObject &question, int difficulty);

// 100 * correct / length rounded to the nearest integer, halves to even.
int Percent(int correct, int length);
// 80..90 first award, 91..100 second award, otherwise none.
Award AwardFor(int percent);

// InitialiseQuiz refuses with this when the bank cannot serve the quiz: an
// error of kind EmptyBank, NoQuestions or TooFewQuestions.
class QuizRefused : public VantorError
{
public:
    using VantorError::VantorError;
};

// Yields the seed for each draw. The default reads the high-resolution
// clock; tests pass a fixed sequence.
using SeedSource = std::function<std::uint32_t()>;
std::uint32_t ClockSeed();

class TQuizEngine
{
public:
    // bank and exePath must outlive the engine. bankPath only names the file
    // in the empty-bank message.
    TQuizEngine(const TQuestionList &bank, std::string exePath, std::string bankPath,
                SeedSource seeds = ClockSeed);

    // Highest level admitted to a draw: 1 easy only, 2 easy and hard.
    int Difficulty = 1;

    // Starts a quiz of count questions and draws the first. Throws
    // QuizRefused, changing nothing, when fewer than count questions are
    // eligible at the current difficulty.
    void InitialiseQuiz(int count);
    // slot 0..4, a visible slot of the question on show.
    void SelectAnswer(int slot);
    // Scores the choice and draws the next question; returns true when the
    // quiz has finished (Result() is then valid). Does nothing and returns
    // false unless a quiz runs and an answer is chosen.
    bool AdvanceQuiz();

    const QuestionView &View() const { return view_; }
    QuizResult Result() const;
    bool Running() const { return running_; }
    bool CanAdvance() const { return canAdvance_; }
    int SelectedSlot() const { return selectedSlot_; }
    int CorrectSlot() const { return correctSlot_; }
    int CurrentQuestion() const { return currentQuestion_; }
    int QuizLength() const { return quizLength_; }
    int QuestionNumber() const { return questionNumber_; }
    int CorrectCount() const { return correctCount_; }
    const std::string &SelectedAnswer() const { return selectedAnswer_; }
    // "index:answer" per answered question, in answering order.
    const std::vector<std::string> &UserAnswers() const { return userAnswers_; }
    // Decimal bank indices drawn in this quiz, sorted as text.
    const std::vector<std::string> &UsedQuestions() const { return usedQuestions_; }

private:
    void SetQuestion();
    // Index of the next question, chosen uniformly from those still eligible.
    int DrawQuestionIndex();
    void PlaceAnswers(const TQuestionObject &question, QuestionView &view);
    // Rebuilds the remaining candidates when Difficulty changed since the
    // last draw; false when none is left.
    bool EnsureCandidates();
    int Random(int n);

    const TQuestionList &bank_;
    std::string exePath_;
    std::string bankPath_;
    SeedSource seeds_;

    int quizLength_ = 0;
    int questionNumber_ = 0;
    int correctCount_ = 0;
    int currentQuestion_ = 0;
    int correctSlot_ = 0;
    int selectedSlot_ = 0;
    std::string selectedAnswer_;
    bool canAdvance_ = false;
    bool running_ = false;
    std::vector<std::string> usedQuestions_;
    std::vector<std::string> userAnswers_;
    QuestionView view_;

    std::mt19937 generator_;
    // Bank indices that may still be drawn in this quiz at candidatesLevel_.
    // Kept so a draw costs the same however large the bank is.
    std::vector<int> candidates_;
    int candidatesLevel_ = 0;
    // Bank indices drawn in this quiz, sorted numerically.
    std::vector<int> drawn_;
};
