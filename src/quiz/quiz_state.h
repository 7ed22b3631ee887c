#pragma once
// The quiz in progress; one instance, reset at the start of every quiz.

namespace volandra {

struct QuizState {};

}  // namespace volandra
