#pragma once
// A bitmap-font text wrapped to a width, its lines centred (0), left-aligned (1) or right-aligned
// (2). It holds one engine bitmap-font label and remakes it whenever the text, width or alignment
// changes; label and colour requests go to that label.
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/text/CCLabelBMFont.h"
#include "orrery/text/CCLabelProtocol.h"

#include <string>

namespace pello {

class CCLabelBMFontMultiline : public CCNode, public CCLabelProtocol, public CCRGBAProtocol {
  public:
    enum Alignment { kCenter = 0, kLeft = 1, kRight = 2 };

    static Ref<CCLabelBMFontMultiline> labelWithString(const std::string& text, const std::string& fntFile,
                                                       CGSize dimensions, int alignment);
    CCLabelBMFontMultiline(const std::string& text, const std::string& fntFile, CGSize dimensions,
                           int alignment);

    void setString(const std::string& text) override;
    // The wrapped text.
    std::string string() const override { return label_ ? label_->string() : ""; }
    CGSize dimension() const { return dimension_; }
    void setDimension(CGSize dimension);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool debug() const { return debug_; }
    void setDebug(bool debug) { debug_ = debug; }
    CCLabelBMFont* label() const { return label_.get(); }

    ccColor3B color() const override { return label_ ? label_->color() : ccc3(255, 255, 255); }
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return label_ ? label_->opacity() : 255; }
    void setOpacity(GLubyte opacity) override;
    void draw() override;

    void updateLabel();

  private:
    Ref<CCLabelBMFont> label_;
    std::string fntFile_;
    std::string initialString_;
    CGSize dimension_;
    int alignment_;
    bool debug_ = false;
};

} // namespace pello
