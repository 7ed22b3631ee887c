"""Reads the Moodle XML files given with xml.etree and prints, for each, its category (a "//" in
it being a "/" of a name, as Moodle takes category paths), then each
multiple-choice question as one line: the text, the right answer (fraction 100), then the wrong
ones (fraction 0), separated by tabs, with every run of white space as one blank."""
import sys
import xml.etree.ElementTree as ElementTree


def plain(text):
    return " ".join((text or "").split())


for path in sys.argv[1:]:
    quiz = ElementTree.parse(path).getroot()
    assert quiz.tag == "quiz", path
    for question in quiz.findall("question"):
        kind = question.get("type")
        if kind == "category":
            print("category\t" + question.findtext("category/text").replace("//", "/"))
            continue
        assert kind == "multichoice" and question.findtext("single") == "true", (path, kind)
        answers = question.findall("answer")
        right = [a for a in answers if a.get("fraction") == "100"]
        wrong = [a for a in answers if a.get("fraction") == "0"]
        assert len(right) == 1 and len(right) + len(wrong) == len(answers), path
        fields = [question.findtext("questiontext/text")]
        fields += [a.findtext("text") for a in right + wrong]
        print("\t".join(plain(field) for field in fields))
