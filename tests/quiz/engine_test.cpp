/*
 * Drives a TQuizEngine through quizzes over question banks built in memory and checks what it
 * shows, records, scores and refuses. Small helpers turn compact question descriptions into a
 * TQuestionList, whose positions are the question numbers that later appear in the recorded
 * answers. A test starts a quiz with InitialiseQuiz, then alternates SelectAnswer and AdvanceQuiz
 * until the latter returns true, reading the view and the counters between the calls. Seeds come
 * from a counter instead of chance, so the draws repeat from run to run, the statistical tests
 * included. The last tests check the percentage and the award as plain functions, without an
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "quiz/quiz.h"

namespace {

// A question as a test writes it; the bank keeps copies of its texts.
struct Question
{
    std::string text;
    int level = 0;
    // Answer 0 is the correct one, since the engine's correct slot is expected to hold Answers[0].
    // An empty list makes a question that is never drawn, and an empty text inside the list still
    // counts as an answer.
    std::vector<std::string> answers;
    // Name of the picture without folder or extension; left empty, the question has no picture.
    std::string image;
};

Question MakeQuestion(std::string text, int level, std::vector<std::string> answers,
                      std::string image = {})
{
    return {std::move(text), level, std::move(answers), std::move(image)};
}

// A question with `count` distinct answers; answer 0 is "<text>-right".
Question Numbered(int n, int level, int count = 4)
{
    // Numbered(3, 1, 3) gives the text "Question 3" and the answers "Q3-right", "Q3-wrong1" and
    // "Q3-wrong2". The number keeps answers of different questions apart, and a count of 0 gives a
    // question without answers.
    std::vector<std::string> answers;
    for (int i = 0; i < count; ++i)
        answers.push_back("Q" + std::to_string(n) + (i == 0 ? "-right" : "-wrong" + std::to_string(i)));
    return MakeQuestion("Question " + std::to_string(n), level, answers);
}

// Copies a test question to the end of the bank, so its index is the bank's size before the call.
// The answers are written by index and must fit in q.Answers; no test here uses more than five.
void Add(TQuestionList &bank, const Question &question)
{
    TQuestionObject q;
    q.Question = question.text;
    q.ImageName = question.image;
    q.Level = question.level;
    for (std::size_t i = 0; i < question.answers.size(); ++i)
        q.Answers[i] = question.answers[i];
    // Counts empty texts too, which is how a test gets an empty answer inside the count.
    q.AnswerCount = static_cast<int>(question.answers.size());
    bank.push_back(std::move(q));
}

TQuestionList Bank(std::initializer_list<Question> questions)
{
    TQuestionList bank;
    for (const Question &question : questions)
        Add(bank, question);
    return bank;
}

// Gives first, first + 1, first + 2 and so on. The counter lives inside the lambda, hence mutable,
// so engines built from separate calls with the same first value see the same seeds.
SeedSource CountingSeeds(std::uint32_t first = 1)
{
    return [next = first]() mutable { return next++; };
}

// Returns the first slot whose text equals `text`, or -1 when no slot holds it. Which slot an
// answer gets depends on the seed, so tests look it up by its text.
int SlotOf(const QuestionView &view, const std::string &text)
{
    const auto it = std::find(view.SlotTexts.begin(), view.SlotTexts.end(), text);
    return it == view.SlotTexts.end() ? -1 : static_cast<int>(it - view.SlotTexts.begin());
}

// Answers every question in `chosen` slot (or the correct one) until done.
void AnswerAll(TQuizEngine &engine, bool correctly)
{
    // The bound turns a quiz that never ends into a failed test instead of a hang.
    for (int guard = 0; guard < 1000; ++guard) {
        // The wrong choice is slot 0 or 1 and never the correct one: correct slots 0, 2 and 4 give
        // 1, while 1 and 3 give 0. The question needs at least two answers for that slot to be one
        // on show.
        const int slot = correctly ? engine.CorrectSlot() : (engine.CorrectSlot() + 1) % 2;
        engine.SelectAnswer(slot);
        if (engine.AdvanceQuiz())
            return;
    }
    FAIL() << "quiz never finished";
}

// Gives each test an empty bank and an engine already attached to it. Tests fill the bank
// afterwards and the engine sees the new questions, so it works on this list and not on a
// snapshot. The bank must stay declared before the engine, because members are initialised in that
// order.
class EngineTest : public ::testing::Test
{
protected:
    TQuestionList bank;
    // The first path is the folder from which picture paths are built; the second is the bank's
    // file name, which the tests see only in the refusal of an empty bank.
    TQuizEngine engine{bank, "/opt/vantor/", "/opt/vantor/data/orvel/system/questions.dat",
                       CountingSeeds()};
};

// --- A whole quiz --------------------------------------------------------

TEST_F(EngineTest, WholeQuizDrawsEveryQuestionOnceWithStatusAndEntries)
{
    // Levels alternate between 1 and 2, so all twelve questions are eligible only at difficulty 2,
    // and a quiz of twelve must use up the whole bank.
    for (int n = 0; n < 12; ++n)
        Add(bank, Numbered(n, 1 + n % 2));
    engine.Difficulty = 2;
    EXPECT_FALSE(engine.Running());

    engine.InitialiseQuiz(12);
    std::vector<std::string> expectedEntries;
    std::set<int> seen;
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(engine.Running());
        EXPECT_EQ(engine.View().StatusText, "Question " + std::to_string(n) + " of 12");
        // QuestionNumber is one ahead of the question on show: it is 2 while the status says
        // "Question 1 of 12".
        EXPECT_EQ(engine.QuestionNumber(), n + 1);
        EXPECT_FALSE(engine.CanAdvance());
        EXPECT_EQ(engine.SelectedSlot(), -1);
        const int current = engine.CurrentQuestion();
        EXPECT_TRUE(seen.insert(current).second) << "question " << current << " drawn twice";
        EXPECT_EQ(engine.View().QuestionText, bank[current].Question);

        // Questions 3, 6, 9 and 12 are answered wrongly with the next slot, wrapped to stay within
        // the four on show. That leaves 8 correct and 4 incorrect.
        const int slot = n % 3 == 0 ? (engine.CorrectSlot() + 1) % 4 : engine.CorrectSlot();
        engine.SelectAnswer(slot);
        EXPECT_TRUE(engine.CanAdvance());
        // Built before AdvanceQuiz, which replaces the view with the next question. An entry is
        // the question's index in the bank, a colon and the chosen text.
        expectedEntries.push_back(std::to_string(current) + ":" + engine.View().SlotTexts[slot]);
        EXPECT_EQ(engine.AdvanceQuiz(), n == 12);
    }
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(engine.UserAnswers(), expectedEntries);
    // Sorted as text: "10" and "11" come before "2".
    EXPECT_EQ(engine.UsedQuestions(),
              (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const QuizResult result = engine.Result();
    EXPECT_EQ(result.Correct, 8);
    EXPECT_EQ(result.Incorrect, 4);
    // 8 of 12 is 66.67 percent, rounded to 67, which is below the 80 needed for an award.
    EXPECT_EQ(result.Percent, 67);
    EXPECT_EQ(result.award, Award::None);
    EXPECT_EQ(engine.CorrectCount(), 8);
}

TEST_F(EngineTest, QuizOfOneFinishesAtFirstAdvance)
{
    Add(bank, Numbered(0, 1));
    // Both rounds run on the same engine, so the second also shows that a finished quiz leaves no
    // score behind.
    for (const bool correct : {true, false}) {
        engine.InitialiseQuiz(1);
        EXPECT_EQ(engine.View().StatusText, "Question 1 of 1");
        AnswerAll(engine, correct);
        EXPECT_EQ(engine.UserAnswers().size(), 1u);
        EXPECT_EQ(engine.Result().Percent, correct ? 100 : 0);
        EXPECT_EQ(engine.Result().award, correct ? Award::Second : Award::None);
    }
}

TEST_F(EngineTest, NewQuizStartsAfreshAndMayRepeatQuestionsOfThePreviousOne)
{
    // Two questions for a quiz of two: the second quiz can start only if the questions used by the
    // first are free again.
    bank = Bank({Numbered(0, 1), Numbered(1, 1)});
    engine.InitialiseQuiz(2);
    AnswerAll(engine, true);
    engine.InitialiseQuiz(2);
    EXPECT_EQ(engine.UserAnswers().size(), 0u);
    // The question on show counts as used from the moment it is drawn, before it is answered.
    EXPECT_EQ(engine.UsedQuestions().size(), 1u);
    EXPECT_EQ(engine.CorrectCount(), 0);
    EXPECT_EQ(engine.View().StatusText, "Question 1 of 2");
    AnswerAll(engine, false);
    EXPECT_EQ(engine.UserAnswers().size(), 2u);
    EXPECT_EQ(engine.Result().Correct, 0);
}

// --- Eligibility ---------------------------------------------------------

TEST_F(EngineTest, DrawsOnlyQuestionsAtOrBelowDifficultyThatHaveAnswers)
{
    // Index: level / answers. Level 0 and below count as easy, above 2 never.
    bank = Bank({Numbered(0, 1), Numbered(1, 2), Numbered(2, 0), Numbered(3, 3),
            Numbered(4, -5), Numbered(5, 1, 0), Numbered(6, 2), Numbered(7, 1, 1)});
    // Difficulty 1 admits the levels 1, 0 and -5. Difficulty 2 adds questions 1 and 6. Question 3
    // is too hard for both, and question 5 has no answers.
    const std::map<int, std::set<int>> eligible = {{1, {0, 2, 4, 7}}, {2, {0, 1, 2, 4, 6, 7}}};
    for (const auto &[difficulty, expected] : eligible) {
        for (std::uint32_t seed : {1u, 99u, 12345u}) {
            TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(seed));
            quiz.Difficulty = difficulty;
            // The quiz is as long as the eligible set, so one repeated or ineligible question
            // would make the drawn set differ from the expected one.
            quiz.InitialiseQuiz(static_cast<int>(expected.size()));
            std::set<int> drawn;
            do {
                drawn.insert(quiz.CurrentQuestion());
                quiz.SelectAnswer(0);
            } while (!quiz.AdvanceQuiz());
            EXPECT_EQ(drawn, expected) << "difficulty " << difficulty << " seed " << seed;
        }
    }
}

TEST_F(EngineTest, DifficultyChangedMidQuizAppliesToTheNextDraw)
{
    bank = Bank({Numbered(0, 2), Numbered(1, 2), Numbered(2, 1), Numbered(3, 1), Numbered(4, 2)});
    // Many seeds are tried because the first draw may be an easy or a hard question, and the two
    // cases go on differently below.
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(seed));
        quiz.Difficulty = 2;
        quiz.InitialiseQuiz(3);
        const int first = quiz.CurrentQuestion();
        quiz.Difficulty = 1;
        quiz.SelectAnswer(0);
        ASSERT_FALSE(quiz.AdvanceQuiz());
        const int second = quiz.CurrentQuestion();
        EXPECT_EQ(bank[second].Level, 1);
        EXPECT_NE(second, first);
        quiz.SelectAnswer(0);
        // With an easy first question, the second draw took the other easy one, so nothing is left
        // at difficulty 1 for the third. With a hard first question, one easy question is still
        // free and the quiz simply goes on.
        if (bank[first].Level == 1) {
            // Both easy questions are used up: refused without recording twice.
            EXPECT_THROW(quiz.AdvanceQuiz(), QuizRefused);
            EXPECT_EQ(quiz.UserAnswers().size(), 1u);
            EXPECT_EQ(quiz.CurrentQuestion(), second);
            // Once harder questions are allowed, the same advance succeeds without a new
            // SelectAnswer: the refused call kept the choice as well as the question.
            quiz.Difficulty = 2;
        }
        ASSERT_FALSE(quiz.AdvanceQuiz());
        EXPECT_EQ(quiz.UserAnswers().size(), 2u);
        EXPECT_EQ(std::set<std::string>(quiz.UsedQuestions().begin(), quiz.UsedQuestions().end()).size(), 3u);
    }
}

// --- Refusals ------------------------------------------------------------

struct RefusalCase
{
    int difficulty;
    int count;
    std::string message;
};

// The message a quiz of count questions at difficulty is refused with, or
// "" when it starts.
std::string Refusal(TQuizEngine &engine, int difficulty, int count)
{
    // The difficulty stays set on the engine afterwards, and a quiz that is not refused is left
    // running.
    engine.Difficulty = difficulty;
    try {
        engine.InitialiseQuiz(count);
    } catch (const QuizRefused &error) {
        return error.what();
    }
    return {};
}

TEST_F(EngineTest, RefusesQuizzesTheBankCannotServeWithoutChangingState)
{
    // Question 3 has no answers and is not counted, so 2 questions are available at difficulty 1
    // and 3 at difficulty 2.
    bank = Bank({Numbered(0, 1), Numbered(1, 1), Numbered(2, 2), Numbered(3, 1, 0)});
    engine.InitialiseQuiz(2);
    AnswerAll(engine, true);
    // These are copies, so the comparisons below would notice a refusal that cleared or changed
    // the engine's own lists.
    const auto answers = engine.UserAnswers();
    const auto used = engine.UsedQuestions();
    const auto status = engine.View().StatusText;

    const RefusalCase cases[] = {
        {1, 3, "This quiz needs 3 questions, but only 2 are available at this difficulty."},
        {2, 4, "This quiz needs 4 questions, but only 3 are available at this difficulty."},
        {2, 150, "This quiz needs 150 questions, but only 3 are available at this difficulty."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Refusal(engine, c.difficulty, c.count), c.message);
        EXPECT_FALSE(engine.Running());
        EXPECT_EQ(engine.UserAnswers(), answers);
        EXPECT_EQ(engine.UsedQuestions(), used);
        EXPECT_EQ(engine.View().StatusText, status);
        EXPECT_EQ(engine.QuizLength(), 2);
        EXPECT_EQ(engine.Result().Percent, 100);
    }
    engine.Difficulty = 2;
    EXPECT_NO_THROW(engine.InitialiseQuiz(3));
}

TEST_F(EngineTest, RefusalSpeaksOfOneQuestionInTheSingular)
{
    bank = Bank({Numbered(0, 1), Numbered(1, 2)});
    // The noun follows the number needed and the verb the number available, so the two change
    // independently. None available takes the plural: "only 0 are".
    const RefusalCase cases[] = {
        {1, 2, "This quiz needs 2 questions, but only 1 is available at this difficulty."},
        {2, 3, "This quiz needs 3 questions, but only 2 are available at this difficulty."},
        {0, 1, "This quiz needs 1 question, but only 0 are available at this difficulty."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Refusal(engine, c.difficulty, c.count), c.message);
}

TEST_F(EngineTest, EmptyBankIsRefusedNamingTheBankFile)
{
    try {
        // The length does not matter here: an empty bank gets its own message, without the count
        // of questions needed.
        engine.InitialiseQuiz(25);
        FAIL() << "empty bank was not refused";
    } catch (const QuizRefused &error) {
        EXPECT_STREQ(error.what(), "No questions were found in /opt/vantor/data/orvel/system/questions.dat.");
    }
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(engine.QuestionNumber(), 0);
}

TEST_F(EngineTest, BankOfQuestionsWithoutAnswersServesNothing)
{
    bank = Bank({Numbered(0, 1, 0), Numbered(1, 1, 0)});
    EXPECT_THROW(engine.InitialiseQuiz(1), QuizRefused);
}

// --- Advancing without a choice ------------------------------------------

TEST_F(EngineTest, AdvanceIsANoOpWithoutARunningQuizOrAChoice)
{
    bank = Bank({Numbered(0, 1), Numbered(1, 1)});
    // Before any quiz, even with a slot chosen.
    engine.SelectAnswer(0);
    EXPECT_FALSE(engine.AdvanceQuiz());
    EXPECT_TRUE(engine.UserAnswers().empty());

    // Question on show, nothing chosen yet (an earlier choice does not count).
    engine.InitialiseQuiz(2);
    EXPECT_FALSE(engine.AdvanceQuiz());
    EXPECT_TRUE(engine.UserAnswers().empty());
    EXPECT_EQ(engine.View().StatusText, "Question 1 of 2");

    engine.SelectAnswer(0);
    // AdvanceQuiz returns false both when it moves to the next question and when it does nothing,
    // so the number of recorded answers is what tells the two apart.
    EXPECT_FALSE(engine.AdvanceQuiz());
    EXPECT_FALSE(engine.AdvanceQuiz()); // next question, still no choice
    EXPECT_EQ(engine.UserAnswers().size(), 1u);

    // After the quiz has finished, a choice by digit key does not re-record.
    engine.SelectAnswer(1);
    // True comes only from the advance that ends the quiz; the same call after the end is false
    // again.
    EXPECT_TRUE(engine.AdvanceQuiz());
    engine.SelectAnswer(0);
    EXPECT_FALSE(engine.AdvanceQuiz());
    EXPECT_EQ(engine.UserAnswers().size(), 2u);
    EXPECT_EQ(engine.Result().Correct + engine.Result().Incorrect, 2);
}

// --- Answer slots --------------------------------------------------------

TEST_F(EngineTest, SlotVisibilityFollowsEachQuestionsAnswerCount)
{
    bank = Bank({Numbered(0, 1, 3), Numbered(1, 1, 4), Numbered(2, 1, 5), Numbered(3, 1, 2)});
    for (std::uint32_t seed = 1; seed < 30; seed += 7) {
        TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(seed));
        quiz.InitialiseQuiz(4);
        do {
            const auto &q = bank[quiz.CurrentQuestion()];
            const auto &view = quiz.View();
            // Multisets compare the texts regardless of slot order while still counting
            // duplicates, so an answer shown twice or lost is noticed.
            std::multiset<std::string> shown, expected(q.Answers.begin(), q.Answers.begin() + q.AnswerCount);
            for (int s = 0; s < 5; ++s) {
                // Visible slots are filled from the front: a question with 3 answers shows slots 0
                // to 2 and leaves 3 and 4 hidden and empty.
                EXPECT_EQ(view.SlotVisible[s], s < q.AnswerCount) << "slot " << s;
                if (s < q.AnswerCount)
                    shown.insert(view.SlotTexts[s]);
                else
                    EXPECT_EQ(view.SlotTexts[s], "");
            }
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(view.SlotTexts[quiz.CorrectSlot()], q.Answers[0]);
            quiz.SelectAnswer(0);
        } while (!quiz.AdvanceQuiz());
    }
}

TEST_F(EngineTest, EmptyAnswerLeavesItsSlotFreeForALaterAnswer)
{
    // Were the empty text counted as occupying its slot, "b" would always
    // land beside it; as a free slot it is sometimes taken by "b".
    bank = Bank({MakeQuestion("Q", 1, {"", "b"})});
    // The key is a truth value: 1 when "b" landed on the correct slot, 0 when it landed beside it.
    // Two keys at the end mean that both happened.
    std::map<int, int> bSlotsRelativeToCorrect;
    for (std::uint32_t seed = 1; seed < 100; ++seed) {
        TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(seed));
        quiz.InitialiseQuiz(1);
        const int b = SlotOf(quiz.View(), "b");
        ASSERT_TRUE(b == 0 || b == 1);
        ++bSlotsRelativeToCorrect[b == quiz.CorrectSlot()];
    }
    EXPECT_EQ(bSlotsRelativeToCorrect.size(), 2u);
}

TEST_F(EngineTest, EmptyAnswersInsideTheCountStayVisibleAndEmpty)
{
    bank = Bank({MakeQuestion("Q", 1, {"right", "", "third", "", ""})});
    std::set<int> thirdSlots;
    for (std::uint32_t seed = 1; seed < 100; ++seed) {
        TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(seed));
        quiz.InitialiseQuiz(1);
        const auto &view = quiz.View();
        EXPECT_EQ(view.SlotTexts[quiz.CorrectSlot()], "right");
        thirdSlots.insert(SlotOf(view, "third"));
        // Visibility follows the answer count and not the text: all five slots are visible
        // although three of them are empty.
        EXPECT_EQ(std::count(view.SlotTexts.begin(), view.SlotTexts.end(), ""), 3);
        EXPECT_EQ(std::count(view.SlotVisible.begin(), view.SlotVisible.end(), true), 5);
    }
    // Over the 99 seeds the third answer must reach every slot, so the empty answers may not hold
    // any slot against it.
    EXPECT_EQ(thirdSlots, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(EngineTest, ChoosingAgainRecordsAndScoresOnlyTheLastChoice)
{
    bank = Bank({Numbered(0, 1, 5)});
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(seed));
        quiz.InitialiseQuiz(1);
        quiz.SelectAnswer(2);
        quiz.SelectAnswer(4);
        EXPECT_EQ(quiz.SelectedSlot(), 4);
        EXPECT_EQ(quiz.SelectedAnswer(), quiz.View().SlotTexts[4]);
        const bool correct = quiz.CorrectSlot() == 4;
        ASSERT_TRUE(quiz.AdvanceQuiz());
        // The view still shows the last question after the quiz has ended, so its slot texts can
        // be compared with the recorded entry.
        EXPECT_EQ(quiz.UserAnswers(), std::vector<std::string>{"0:" + quiz.View().SlotTexts[4]});
        EXPECT_EQ(quiz.Result().Correct, correct ? 1 : 0);
    }
}

TEST_F(EngineTest, ScoresBySlotNotByText)
{
    // Two answers with the same text: only the correct slot scores.
    bank = Bank({MakeQuestion("Q", 1, {"same", "same"})});
    engine.InitialiseQuiz(1);
    // With two answers the slots are 0 and 1, so this picks the one that is not correct.
    engine.SelectAnswer(1 - engine.CorrectSlot());
    ASSERT_TRUE(engine.AdvanceQuiz());
    EXPECT_EQ(engine.Result().Correct, 0);
    // The entry reads the same as for a correct choice; only the score tells them apart.
    EXPECT_EQ(engine.UserAnswers(), std::vector<std::string>{"0:same"});
}

TEST_F(EngineTest, AnswerWithColonsIsRecordedWhole)
{
    // Twelve fillers put the real question at index 12, so the entry starts with a two-digit
    // index. Only the first colon separates index and answer; the later ones belong to the text.
    while (bank.size() < 12)
        Add(bank, Numbered(99, 2)); // unreachable at difficulty 1
    Add(bank, MakeQuestion("Ratio?", 1, {"3:4", "a: b :c"}));
    engine.InitialiseQuiz(1);
    const int slot = SlotOf(engine.View(), "a: b :c");
    engine.SelectAnswer(slot);
    ASSERT_TRUE(engine.AdvanceQuiz());
    EXPECT_EQ(engine.UserAnswers(), std::vector<std::string>{"12:a: b :c"});
}

TEST_F(EngineTest, PicturePathOnlyForQuestionsNamingAPicture)
{
    bank = Bank({MakeQuestion("With", 1, {"a"}, "clock3"), MakeQuestion("Without", 1, {"a"})});
    engine.InitialiseQuiz(2);
    // Keyed by question text because the order of the two draws depends on the seed.
    std::map<std::string, std::optional<std::string>> pictures;
    do {
        pictures[engine.View().QuestionText] = engine.View().PicturePath;
        engine.SelectAnswer(0);
    } while (!engine.AdvanceQuiz());
    // The path is the program folder, then data/orvel/images/, the picture's name and ".jpg".
    EXPECT_EQ(pictures["With"], std::optional<std::string>("/opt/vantor/data/orvel/images/clock3.jpg"));
    EXPECT_EQ(pictures["Without"], std::nullopt);
}

// --- Randomness ----------------------------------------------------------

TEST(EngineRandomTest, ReseedsFromTheSeedSourceAtEveryDraw)
{
    TQuestionList bank;
    for (int n = 0; n < 30; ++n)
        Add(bank, Numbered(n, 1, 5));
    int calls = 0;
    // Returns the same seed each time and counts how often it is asked. Five calls for five
    // questions mean one seed per draw, and none for construction or for the advance that ends the
    // quiz.
    auto constant = [&calls]() -> std::uint32_t { ++calls; return 7; };
    TQuizEngine quiz(bank, "/x/", "bank", constant);
    quiz.InitialiseQuiz(5);
    do {
        quiz.SelectAnswer(0);
    } while (!quiz.AdvanceQuiz());
    EXPECT_EQ(calls, 5);

    // Same seeds, same quiz.
    auto run = [&bank](std::uint32_t first) {
        // A fresh engine for each run, so nothing but the seeds, first to first + 9 for ten
        // questions, can make two runs differ.
        TQuizEngine q(bank, "/x/", "bank", CountingSeeds(first));
        q.InitialiseQuiz(10);
        std::vector<std::array<std::string, 5>> views;
        do {
            views.push_back(q.View().SlotTexts);
            q.SelectAnswer(0);
        } while (!q.AdvanceQuiz());
        return views;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST(EngineRandomTest, CorrectSlotIsUniform)
{
    const TQuestionList bank = Bank({Numbered(0, 1, 5)});
    // One engine serves all runs, so the seeds go on from quiz to quiz: 1000, 1001 and so forth,
    // one for each quiz of a single question.
    TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(1000));
    std::array<int, 5> counts{};
    constexpr int runs = 5000;
    for (int i = 0; i < runs; ++i) {
        quiz.InitialiseQuiz(1);
        ++counts[quiz.CorrectSlot()];
    }
    for (int s = 0; s < 5; ++s) {
        // 5000 runs over 5 slots give 1000 expected for each. The standard deviation is about 28,
        // so the margin of 150 is over five of them, and with fixed seeds the counts are the same
        // in every run.
        EXPECT_GT(counts[s], 850) << "slot " << s;
        EXPECT_LT(counts[s], 1150) << "slot " << s;
    }
}

TEST(EngineRandomTest, QuestionDrawIsUniformOverEligibleQuestions)
{
    // Hard questions interleaved, so a draw that ignores them unevenly shows.
    TQuestionList bank;
    for (int n = 0; n < 20; ++n)
        Add(bank, Numbered(n, n % 2 == 0 ? 1 : 2));
    TQuizEngine quiz(bank, "/x/", "bank", CountingSeeds(5));
    std::map<int, int> firsts, seconds;
    constexpr int runs = 10000;
    for (int i = 0; i < runs; ++i) {
        // Starts afresh although the previous quiz still has its second question unanswered; a
        // running quiz may be replaced.
        quiz.InitialiseQuiz(2);
        ++firsts[quiz.CurrentQuestion()];
        quiz.SelectAnswer(0);
        quiz.AdvanceQuiz();
        ++seconds[quiz.CurrentQuestion()];
    }
    for (const auto *counts : {&firsts, &seconds}) {
        // Only the ten questions with even index have level 1, so each should come up about 1000
        // times in 10000 runs, as the first question and as the second.
        ASSERT_EQ(counts->size(), 10u);
        for (const auto &[index, count] : *counts) {
            EXPECT_EQ(index % 2, 0);
            EXPECT_GT(count, 800) << "question " << index;
            EXPECT_LT(count, 1200) << "question " << index;
        }
    }
}

// --- Percent and awards --------------------------------------------------

// Exact rounding by comparing distances to both neighbours in integers.
int ExactRoundedPercent(int correct, int length)
{
    // Integer division rounds down, so the exact percentage lies from low up to, but not
    // including, high. The length must not be 0. For 2 of 3, low is 66, the scaled distances are 2
    // and 1, and the result is 67.
    const int low = 100 * correct / length;
    const int high = low + 1;
    const long long toLow = 100LL * correct - 1LL * low * length;   // distance * length
    const long long toHigh = 1LL * high * length - 100LL * correct;
    if (toLow < toHigh)
        return low;
    if (toHigh < toLow)
        return high;
    // A tie goes to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and
    // gives 38.
    return low % 2 == 0 ? low : high;
}

TEST(PercentTest, MatchesExactHalfToEvenRoundingForEveryLength)
{
    for (int length = 1; length <= 150; ++length)
        for (int correct = 0; correct <= length; ++correct)
            ASSERT_EQ(Percent(correct, length), ExactRoundedPercent(correct, length))
                << correct << " of " << length;
}

TEST(PercentTest, WorkedExamples)
{
    struct Case
    {
        int correct, length, percent;
        Award award;
    };
    // Many of these are exact halves, where rounding half up would differ: 33 of 40 is 82.5 and
    // gives 82. The award follows the rounded percentage: 10 of 11 is 90.9, becomes 91 and earns
    // Second.
    const Case cases[] = {
        {1, 8, 12, Award::None},   {3, 8, 38, Award::None},   {7, 8, 88, Award::First},
        {23, 40, 58, Award::None}, {33, 40, 82, Award::First}, {37, 40, 92, Award::Second},
        {2, 3, 67, Award::None},   {4, 5, 80, Award::First},  {9, 10, 90, Award::First},
        {10, 11, 91, Award::Second}, {0, 1, 0, Award::None},  {1, 1, 100, Award::Second},
        {1, 200, 0, Award::None},  {1, 40, 2, Award::None},   {3, 40, 8, Award::None},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Percent(c.correct, c.length), c.percent) << c.correct << " of " << c.length;
        EXPECT_EQ(AwardFor(Percent(c.correct, c.length)), c.award) << c.correct << " of " << c.length;
    }
}

TEST(PercentTest, AwardBoundsAreInclusive)
{
    // First covers 80 to 90 and Second starts at 91, so both sides of each bound are listed.
    const std::map<int, Award> cases = {
        {0, Award::None},   {79, Award::None},    {80, Award::First}, {85, Award::First},
        {90, Award::First}, {91, Award::Second}, {100, Award::Second}};
    for (const auto &[percent, award] : cases)
        EXPECT_EQ(AwardFor(percent), award) << percent;
}

} // namespace
