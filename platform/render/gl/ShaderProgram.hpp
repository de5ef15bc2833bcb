#pragma once

namespace platform {

// A linked GL program from vertex and fragment sources, each prefixed with the context's
// version header. A compile or link failure logs one error line with GL's own message.
class ShaderProgram {
 public:
  ShaderProgram(const char* name, const char* header, const char* vertex, const char* fragment);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  bool valid() const { return id_ != 0; }
  unsigned id() const { return id_; }
  int uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace platform
