// A full 150-question quiz drawn from a very large bank. Rejection sampling
// over the whole bank would need about a million tries per draw here; the
// engine keeps the eligible candidates instead.
#include <benchmark/benchmark.h>

#include "quiz/quiz.h"

namespace {

constexpr int BankSize = 1'000'000;
constexpr int QuizSize = 150;

// Every (BankSize / QuizSize)-th question is easy, the rest hard, so at
// difficulty 1 exactly QuizSize questions are eligible, spread over the bank.
const TQuestionList &LargeBank()
{
    static const TQuestionList bank = [] {
        const std::string question(40, 'Q');
        TQuestionObject record;
        record.Question = question;
        record.Answers = {"a", "b", "c", "d", "e"};
        record.AnswerCount = 5;
        constexpr int stride = BankSize / QuizSize;
        TQuestionList questions;
        for (int i = 0; i < BankSize; ++i) {
            record.Level = i % stride == 0 && i / stride < QuizSize ? 1 : 2;
            questions.push_back(record);
        }
        return questions;
    }();
    return bank;
}

void RunWholeQuiz(TQuizEngine &engine)
{
    engine.InitialiseQuiz(QuizSize);
    do {
        engine.SelectAnswer(engine.CorrectSlot());
    } while (!engine.AdvanceQuiz());
    benchmark::DoNotOptimize(engine.Result());
}

// Difficulty 1: 150 of 1,000,000 eligible. Difficulty 2: all eligible.
void BM_Draw150QuestionQuiz(benchmark::State &state)
{
    const TQuestionList &bank = LargeBank();
    TQuizEngine engine(bank, "/opt/vantor/", "questions.dat");
    engine.Difficulty = static_cast<int>(state.range(0));
    for (auto _ : state)
        RunWholeQuiz(engine);
    state.SetLabel(engine.Difficulty == 1 ? "150 of 1000000 eligible" : "all eligible");
}
BENCHMARK(BM_Draw150QuestionQuiz)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
