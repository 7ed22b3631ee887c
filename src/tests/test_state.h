#pragma once
// The multiple-choice test subsystem's state: the loaded test and its forms.

namespace volandra {

struct TestState {};

}  // namespace volandra
