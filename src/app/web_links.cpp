#include "app/web_links.h"

namespace marsline::gui {

void OpenWebPage(WebPage) {
    // The addresses come with the file and output commands.
}

}  // namespace marsline::gui
