/*
 * Parses strings of calls into callbacks and runs them against functions bound by name. Parsing
 * needs no bound function: names are resolved when the callback runs, and Check later compares
 * what was parsed with what is bound.
 */
#include "engine/scene/handlers.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace wh {
namespace {

using testing::ElementsAre;

class HandlersTest : public testing::Test {
 protected:
  void Call(std::string_view call) { handlers_.Parse(call)(); }

  // Each later object is built on the one before, so this declaration order must stay.
  Log log_{{}};
  UnknownNames unknown_{log_};
  Handlers handlers_{unknown_};
  std::vector<std::string> calls_;
};

TEST_F(HandlersTest, ConvertsLiteralsAndFillsInWhatIsLeftOut) {
  handlers_.Bind("rm.f", [&](int whole, double real, bool flag, const std::string& text) {
    calls_.push_back(Name("{} {} {} [{}]", whole, real, flag, text));
  });
  // Omitted arguments become 0, false or empty text. In the last call "1x" is no number and gives
  // 0, while "+2" gives 2.
  Call("rm.f(-3, 0.5, true, two words); rm.f ; rm.f(1x, +2, false, 'quoted');");
  EXPECT_THAT(calls_, ElementsAre("-3 0.5 true [two words]", "0 0 false []", "0 2 false [quoted]"));
}

TEST_F(HandlersTest, LooksTheFunctionUpWhenItRunsAndLetsItRebindItself) {
  const Callback call = handlers_.Parse("f()");
  handlers_.Bind("f", [this, word = std::string("the function that was bound first")] {
    // Rebinding replaces the function that is still running, and its captured word is read
    // afterwards.
    handlers_.Bind("f", [this] { calls_.push_back("second"); });
    calls_.push_back(word);
  });
  call();
  call();
  EXPECT_THAT(calls_, ElementsAre("the function that was bound first", "second"));
}

TEST_F(HandlersTest, RejectsMalformedCalls) {
  for (const char* call : {"f(", "f)", "f(1))", "f(1)x", "(1)", "f g", "f(g(1))", "f(1("}) {
    EXPECT_THROW(handlers_.Parse(call), std::invalid_argument) << call;
  }
}

TEST_F(HandlersTest, CheckRecordsUnboundFunctionsAndSurplusArguments) {
  handlers_.Parse("of_the_old_level");
  // Clearing also forgets the calls parsed so far, so Check does not report this one.
  handlers_.Clear();
  handlers_.Parse("fine(1); unbound; overfed(1, 2); overfed");
  handlers_.Bind("fine", [](int) {});
  handlers_.Bind("overfed", [](int) {});
  handlers_.Check();
  EXPECT_THAT(unknown_.names(), ElementsAre("overfed", "unbound"));
}

}  // namespace
}  // namespace wh
