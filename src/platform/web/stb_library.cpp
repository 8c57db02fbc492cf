// The stb libraries' implementations for the web build, which has no shared stb library to link:
// every stb header the game includes is compiled here once. Pictures are never decoded by stb:
// its image reader is not safe on hostile files.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
