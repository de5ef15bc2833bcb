// The floor for the game's start-up: SDL2 and OpenGL alone open the window the game opens
// (1280 x 720, OpenGL 3.3 core, 4x multisampling, vsync), clear it, draw one triangle, show it
// and exit. scripts/startup-bench times both in the same run.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

namespace {

// The corners come from gl_VertexID, so the triangle needs no vertex buffer and no attributes.
const char* const kVertex = R"(#version 330 core
const vec2 corners[3] = vec2[3](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(0.0, 0.5));
void main() { gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0); })";
const char* const kFragment = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(1.0, 0.5, 0.2, 1.0); })";

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal-gl: no video device: %s\n", SDL_GetError());
    return 1;
  }
  // SDL applies these attributes when it creates the window and its context, so they must be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  SDL_Window* window = SDL_CreateWindow("Tether", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  // A failed window leaves the context null as well, so one check covers both failures and
  // SDL_GetError tells which it was.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "minimal-gl: no OpenGL 3.3 context: %s\n", SDL_GetError());
    return 1;
  }
  // The swap interval belongs to the current context, so this has to follow SDL_GL_CreateContext,
  // which makes the new one current.
  SDL_GL_SetSwapInterval(1);
  const GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  // A core profile refuses to draw without a bound vertex array, even an empty one like this.
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glClearColor(0.1f, 0.1f, 0.1f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // The return of this first swap is the moment the preloaded clock records; the teardown below
  // falls outside the measured time.
  SDL_GL_SwapWindow(window);
  // The context goes before the window it was made for, and SDL_Quit comes last.
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
