// The notification banner: a message shown on its panel for a fixed number of fixed steps.
#include "interface/manager_extension.h"

#include <utility>

#include "platform/object.h"
#include "platform/widgets.h"

namespace game {

namespace {
constexpr int kBannerSteps = 159;
}  // namespace

vx::Routine ManagerExtension::TextRefresher(std::string Text) {
  vx::Ref<vx::Text> label;
  for (int i = 0; i <= kBannerSteps; ++i) {
    if (i == 0 && MessagesTransform) {
      label = MessagesTransform->getInChildren<vx::Text>(true);
      MessagesTransform->setActive(true);
      if (label) label->text = Text;
    }
    // Each banner hides the panel at its own count, even when a later one took it over.
    if (i == kBannerSteps) {
      if (label) label->text.clear();
      if (MessagesTransform) MessagesTransform->setActive(false);
    }
    co_await vx::NextFixedStep{};
  }
}

void ManagerExtension::SendTextToEditor(std::string myText) {
  startRoutine(TextRefresher(std::move(myText)), "TextRefresher");
}

void ManagerExtension::describe(vx::TypeBuilder<ManagerExtension>& t) {
  t.name("ManagerExtension")
      .field("MessagesTransform", &ManagerExtension::MessagesTransform)
      .op("TextRefresher", &ManagerExtension::TextRefresher)
      .op("SendTextToEditor", &ManagerExtension::SendTextToEditor);
}

}  // namespace game
