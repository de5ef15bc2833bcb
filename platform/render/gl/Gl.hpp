#pragma once
// The OpenGL entry points: libepoxy on the desktop, the browser's WebGL2 (OpenGL ES 3.0) on the web.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// Desktop-only names, used only on paths a GLES context never takes.
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_BACK_LEFT
#define GL_BACK_LEFT 0x0402
#endif
#else
#include <epoxy/gl.h>
#endif
