#pragma once
// A printer page in memory, for tests of code that draws differently when printing.
#include "platform/ui/DC.h"

#include <memory>
#include <string>

namespace kvtest {

// A device context over a white page bitmap that reports itself as printing.
class PageDC : public CDC {
public:
    PageDC(int width, int height);
    ~PageDC() override;
    // The colour of a pixel of the page (CLR_INVALID outside it).
    COLORREF Pixel(int x, int y) const;
    bool SaveImage(const std::string& path) const;

private:
    struct Page;
    std::unique_ptr<Page> m_page;
};

} // namespace kvtest
