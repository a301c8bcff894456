#include "app/Forms.h"

#include "app/Form.h"
#include "app/frmOrnaquil.h"
#include "app/frmPath2Zendrel.h"
#include "app/frmPersonal.h"
#include "editor/frmFontstyles.h"
#include "editor/frmHTMLtags.h"
#include "generators/frmColorpicker.h"
#include "generators/frmScrollingtext.h"
#include "generators/frmTables.h"
#include "message/frmWritemessage.h"
#include "platform/Paths.h"
#include "preview/frmAbout.h"
#include "preview/frmOpenFile.h"
#include "preview/frmSaveFile.h"

#include <QDir>

Forms::Forms(const QString& programFolder)
    : m_programFolder(QDir::cleanPath(QDir(programFolder).absolutePath()))
{
}

Forms::~Forms()
{
    unloadAll();
}

QString Forms::programFile(const QString& name) const
{
    return platform::joinPath(m_programFolder, name);
}

QString Forms::iniFile() const
{
    return programFile(QStringLiteral("Ornaquil.ini"));
}

Form* Forms::find(Key key) const
{
    for (const Entry& e : m_loaded)
        if (e.key == key && e.form)
            return e.form.data();
    return nullptr;
}

QWidget* Forms::owner() const
{
    return loaded<::frmOrnaquil>();
}

template <class T> T& Forms::get()
{
    if (T* existing = loaded<T>())
        return *existing;
    // The main window owns the others, so they stay with it and out of the task bar.
    auto* form = new T(*this, std::is_same_v<T, ::frmOrnaquil> ? nullptr : owner());
    m_loaded.push_back({key<T>(), form});
    form->Form_Load();
    return *form;
}

void Forms::forget(Form* form)
{
    std::erase_if(m_loaded, [form](const Entry& e) { return !e.form || e.form == form; });
}

void Forms::unloadForm(Form* form)
{
    if (form)
        form->unload();
}

void Forms::unloadAll()
{
    while (!m_loaded.empty()) {
        QPointer<Form> last = m_loaded.back().form;
        m_loaded.pop_back();
        delete last.data();
    }
}

QString Forms::hostFolder()
{
    return frmPath2Zendrel().hostFolder();
}

::frmOrnaquil& Forms::frmOrnaquil()
{
    return get<::frmOrnaquil>();
}
::frmPath2Zendrel& Forms::frmPath2Zendrel()
{
    return get<::frmPath2Zendrel>();
}
::frmPersonal& Forms::frmPersonal()
{
    return get<::frmPersonal>();
}
::frmWritemessage& Forms::frmWritemessage()
{
    return get<::frmWritemessage>();
}
::frmFontstyles& Forms::frmFontstyles()
{
    return get<::frmFontstyles>();
}
::frmHTMLtags& Forms::frmHTMLtags()
{
    return get<::frmHTMLtags>();
}
::frmOpenFile& Forms::frmOpenFile()
{
    return get<::frmOpenFile>();
}
::frmSaveFile& Forms::frmSaveFile()
{
    return get<::frmSaveFile>();
}
::frmAbout& Forms::frmAbout()
{
    return get<::frmAbout>();
}
::frmColorpicker& Forms::frmColorpicker()
{
    return get<::frmColorpicker>();
}
::frmTables& Forms::frmTables()
{
    return get<::frmTables>();
}
::frmScrollingtext& Forms::frmScrollingtext()
{
    return get<::frmScrollingtext>();
}
