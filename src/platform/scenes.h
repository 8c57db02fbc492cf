// Scenes registered by index and by name. A scene is a function that builds its objects; a load
// asked for during a frame happens at the end of that frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class World;

class Scenes {
 public:
  using Builder = std::function<void(World&)>;

  void add(int index, std::string name, Builder build);
  // Asks for a load at the end of the frame. Returns false (and asks nothing) when unknown.
  bool load(int index);
  bool load(std::string_view name);
  bool known(std::string_view name) const;

  // The current scene, once one has loaded (-1 and "" before).
  int currentIndex() const { return current_; }
  const std::string& currentName() const;
  int loadCount() const { return loads_; }

 private:
  friend class World;
  struct Entry {
    int index;
    std::string name;
    Builder build;
  };
  const Entry* byIndex(int index) const;
  // The scene to load now, if one was asked for; clears the request.
  const Entry* takeRequest();
  void loaded(const Entry& entry);

  std::vector<Entry> entries_;
  std::optional<int> requested_;
  int current_ = -1;
  int loads_ = 0;
};

}  // namespace vx
