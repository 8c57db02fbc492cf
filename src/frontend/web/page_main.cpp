// The page's entry: the game starts with the options in the page's address and runs one frame
// per animation frame of the browser, for as long as the page is open.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/screen/screen_options.h"
#include "frontend/web/page_app.h"
#include "frontend/web/page_hook.h"
#include "frontend/web/page_shell.h"

namespace {

std::unique_ptr<vx::web::PageApp> app;

void runFrame() { app->frame(); }

}  // namespace

int main() {
  std::vector<std::string> words;
  std::istringstream options(vx::web::addressOptions());
  for (std::string word; options >> word;) words.push_back(word);
  const std::vector<std::string_view> args(words.begin(), words.end());
  const vx::screen::ParsedScreenOptions parsed = vx::screen::parseScreenOptions(args);
  if (!parsed.ok()) vx::web::showNotice(parsed.error);

  std::string error;
  app =
      vx::web::PageApp::create(parsed.ok() ? parsed.options : vx::screen::ScreenOptions{}, &error);
  if (!app) {
    vx::web::showNotice("The game cannot start here: " + error);
    std::fprintf(stderr, "vantraxis: %s\n", error.c_str());
    return 1;
  }
  vx::web::exposeToPage(app.get());
  emscripten_set_main_loop(runFrame, 0, 1);
  return 0;
}
