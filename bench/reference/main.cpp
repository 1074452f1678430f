// The yardsticks of the game's own measurements, kept apart from the game so that none of its code is in them:
//   window   opens an empty window with an OpenGL ES context, shows one cleared frame, says "ready" and the most
//            memory it has held, in mebibytes, and ends
//   layer    says how many milliseconds one blended, textured full-screen layer takes to draw, the median of many
//   present  opens the window, says "ready", and clears and presents a frame sixty times a second until it is stopped
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

/// The size at which the game's window opens.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLayerDraws = 300;
constexpr int kFramesASecond = 60;
/// Half see-through, so that every pixel of the layer is blended with what is under it.
constexpr uint8_t kAlpha = 128;
constexpr const char* kPeakField = "VmHWM:";
constexpr double kKibibytesPerMebibyte = 1024;

constexpr const char* kVertexShader = R"(#version 300 es
in vec2 corner;
out vec2 place;
void main() {
    place = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 place;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, place); })";

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// The video system, a window and its context, as the game opens them.
class Context {
public:
    Context() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the graphics");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        m_window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                    SDL_WINDOW_OPENGL);
        if (!m_window) Fail("Cannot open a window");
        m_context = SDL_GL_CreateContext(m_window);
        if (!m_context) Fail("Cannot start OpenGL ES 3");
    }
    ~Context() {
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
        SDL_Quit();
    }

    void Swap() { SDL_GL_SwapWindow(m_window); }

private:
    SDL_Window* m_window;
    SDL_GLContext m_context;
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("A shader of the layer does not compile");
    return shader;
}

GLuint LayerProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

/// A full-size picture with some detail in it, so that its texels are not all alike.
GLuint LayerPicture() {
    std::vector<uint8_t> pixels(size_t{kWidth} * kHeight * 4);
    for (size_t pixel = 0; pixel < pixels.size() / 4; ++pixel) {
        const size_t x = pixel % kWidth;
        const size_t y = pixel / kWidth;
        pixels[pixel * 4] = static_cast<uint8_t>(x);
        pixels[pixel * 4 + 1] = static_cast<uint8_t>(y);
        pixels[pixel * 4 + 2] = static_cast<uint8_t>(x ^ y);
        pixels[pixel * 4 + 3] = kAlpha;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

/// A frame of its own, as the game draws into one.
void BindFrame() {
    GLuint target = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kWidth, kHeight);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glViewport(0, 0, kWidth, kHeight);
}

double LayerMilliseconds() {
    Context context;
    BindFrame();
    glUseProgram(LayerProgram());
    const GLuint picture = LayerPicture();
    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint corners = 0;
    glGenBuffers(1, &corners);
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindTexture(GL_TEXTURE_2D, picture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.1f, 0.2f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();

    std::vector<double> draws;
    for (int draw = 0; draw < kLayerDraws; ++draw) {
        const auto start = std::chrono::steady_clock::now();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
        draws.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("The layer was not drawn");
    std::nth_element(draws.begin(), draws.begin() + kLayerDraws / 2, draws.end());
    return draws[kLayerDraws / 2];
}

void ShowEmptyWindow() {
    Context context;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    context.Swap();
    glFinish();
    // Its own account, as a process started by a larger one may be charged with that one's memory.
    FILE* status = std::fopen("/proc/self/status", "r");
    double kibibytes = 0;
    for (char line[256]; status && std::fgets(line, sizeof line, status);) {
        if (std::strncmp(line, kPeakField, std::strlen(kPeakField)) == 0)
            kibibytes = std::atof(line + std::strlen(kPeakField));
    }
    if (status) std::fclose(status);
    std::printf("ready %.1f\n", kibibytes / kKibibytesPerMebibyte);
    std::fflush(stdout);
}

void PresentFrames() {
    Context context;
    std::printf("ready\n");
    std::fflush(stdout);
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesASecond;
    for (auto next = std::chrono::steady_clock::now();; next += period) {
        // Being asked to stop comes as a quit event.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        context.Swap();
        std::this_thread::sleep_until(next + period);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string task = argc == 2 ? argv[1] : "";
    try {
        if (task == "window") {
            ShowEmptyWindow();
        } else if (task == "layer") {
            std::printf("%.4f\n", LayerMilliseconds());
        } else if (task == "present") {
            PresentFrames();
        } else {
            std::fprintf(stderr, "Usage: %s window | layer | present\n", argv[0]);
            return 2;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
