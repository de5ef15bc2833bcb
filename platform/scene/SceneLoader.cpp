/*
 * Turns a scene file into objects of a Scene in two stages that share a PreparedScene.
 * ScenePreparation goes through its parts in order, from file text to JSON to parsed objects, and
 * turns JSON and field errors into one error line. SceneLoader::build then takes the result and
 * the engine, looking up materials before anything is added to the scene. In both stages a null
 * parser in the PreparedScene marks a file that cannot be loaded.
 */
#include "platform/scene/SceneLoader.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/scene/SceneParser.hpp"

namespace platform {

SceneLoader::SceneLoader(const ComponentRegistry& registry, SceneResources& resources)
    : registry_(registry), resources_(resources) {}

// Defined here, where SceneParser is a complete type, because the unique_ptr member must be able
// to delete it.
PreparedScene::PreparedScene() = default;
PreparedScene::~PreparedScene() = default;

bool SceneLoader::load(Scene& scene, const std::string& path, std::string* error) const {
  return build(*prepare(path), scene, error);
}

bool SceneLoader::loadText(Scene& scene, const std::string& text, const std::string& file,
                           std::string* error) const {
  return build(*prepareText(text, file), scene, error);
}

namespace {
// Some 25 times the largest shipped level; a larger file is not one of ours.
constexpr std::size_t kMaxSceneFileBytes = 16u << 20;
// Objects read in one part: about a couple of milliseconds of a frame in the browser.
constexpr std::size_t kObjectsAPart = 100;
}  // namespace

// Given text, the preparation starts at ParseText and reads no file; `file` then only names the
// text in messages.
ScenePreparation::ScenePreparation(const ComponentRegistry& registry, SceneResources& resources,
                                   std::string file, std::optional<std::string> text)
    : prepared_(std::make_unique<PreparedScene>()),
      part_(text ? Part::ParseText : Part::Read),
      text_(text ? std::move(*text) : std::string()) {
  prepared_->file = std::move(file);
  prepared_->parser = std::make_unique<SceneParser>(registry, resources);
}

ScenePreparation::~ScenePreparation() = default;

// Dropping the parser is what tells build that the file is bad, and Done makes each later step
// return false.
void ScenePreparation::fail(const std::string& why) {
  prepared_->error = printable(prepared_->file) + ": " + why;
  prepared_->parser.reset();
  text_ = {};
  json_ = {};
  part_ = Part::Done;
}

bool ScenePreparation::step() {
  try {
    switch (part_) {
      case Part::Read: {
        RegularFileRead read = readRegularFile(prepared_->file, kMaxSceneFileBytes);
        if (!read.ok()) {
          fail(read.exists ? "cannot read scene file (" + read.problem() + ")"
                           : "cannot open scene file");
          return false;
        }
        text_ = std::move(read.text);
        part_ = Part::ParseText;
        return true;
      }
      case Part::ParseText:
        json_ = Json::parse(text_);
        text_ = {};
        part_ = Part::TopLevel;
        return true;
      case Part::TopLevel:
        // The parser's queue points into json_, so json_ must stay unchanged until parseSome
        // reports that the queue is empty.
        prepared_->parser->start(json_);
        part_ = Part::Objects;
        return true;
      case Part::Objects:
        // With 250 objects, three steps read 100, 100 and 50; the third also resolves the
        // references and goes on to drop the JSON.
        if (!prepared_->parser->parseSome(kObjectsAPart)) return true;
        json_ = {};
        part_ = Part::Done;
        return false;
      case Part::Done:
        return false;
    }
  } catch (const Json::exception& e) {
    fail(jsonErrorMessage(e));
  } catch (const FieldError& e) {
    fail(e.what());
  }
  return false;
}

std::unique_ptr<PreparedScene> ScenePreparation::finish() {
  while (step()) {
  }
  // Gives prepared_ away, so a second call would return null.
  return std::move(prepared_);
}

std::unique_ptr<ScenePreparation> SceneLoader::begin(const std::string& path) const {
  return std::make_unique<ScenePreparation>(registry_, resources_, path, std::nullopt);
}

std::unique_ptr<PreparedScene> SceneLoader::prepare(const std::string& path) const {
  return begin(path)->finish();
}

std::unique_ptr<PreparedScene> SceneLoader::prepareText(const std::string& text,
                                                        const std::string& file) const {
  return ScenePreparation(registry_, resources_, file, text).finish();
}

bool SceneLoader::build(PreparedScene& prepared, Scene& scene, std::string* error) const {
  if (prepared.parser) {
    try {
      // Materials come first because this lookup can still fail, and at this point nothing has
      // been added to the scene.
      prepared.parser->resolveMaterials(scene.engine());
    } catch (const FieldError& e) {
      prepared.error = printable(prepared.file) + ": " + e.what();
      prepared.parser.reset();
    }
  }
  if (!prepared.parser) {
    if (error) *error = prepared.error;
    return false;
  }
  prepared.parser->build(scene);
  return true;
}

SceneSource SceneLoader::source(std::string scenesDir) const {
  // The parameter hides the method of the same name, hence this->.
  if (scenesDir.empty()) scenesDir = this->scenesDir();
  return [this, dir = std::move(scenesDir)](Scene& scene, const std::string& name) {
    std::string error;
    const bool ok = load(scene, dir + "/" + name + ".json", &error);
    if (!ok) log::error(error);
    return ok;
  };
}

}  // namespace platform
